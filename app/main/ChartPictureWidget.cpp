#include "app/main/ChartPictureWidget.h"

#include <QPainter>

#include "widgets/chart_picture/chart_picture_painting.h"
#include "widgets/fonts.h"

// Below this height the texts would have to shrink below their designed size.
constexpr int kMinimumHeight = 380;

ChartPictureWidget::ChartPictureWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImgBaZi"));
    setFixedWidth(118);
    setMinimumHeight(kMinimumHeight);
}

void ChartPictureWidget::SetPicture(const ChartPicture& picture) {
    picture_ = picture;
    update();
}

void ChartPictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The words and pillars in the display script, at every painting: a
    // switch of script only repaints.
    PaintChartPicture(p, size(), picture_, kDefaultFontName);
}
