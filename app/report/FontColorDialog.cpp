/*
 * Builds a font-and-colour picker for the report view and reads the user's choice back as a QFont
 * and a QColor. The constructor builds and wires the controls first, then presets them from the
 * given font and colour. Every change to a control reruns ShowSample, which rebuilds the font from
 * the controls through SelectedFont, shrinks it to fit the fixed sample label, recolours the
 * sample and shows or hides the column-alignment warning. Preset records the family and size the
 * dialog opened with, so that SelectedFont can fall back to them when the family is left alone or
 * the size box is emptied.
 */
#include "app/report/FontColorDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/dialog_controls.h"
#include "widgets/fonts.h"
#include "widgets/screen/palette_colours.h"

namespace {

// The sixteen standard colours, as the desktop's font dialog names them.
const struct {
    const char* name;
    QRgb rgb;
} kColours[] = {
    {"黑色", 0x000000},   {"褐红色", 0x800000}, {"绿色", 0x008000}, {"橄榄色", 0x808000},
    {"深蓝色", 0x000080}, {"紫色", 0x800080},   {"深青色", 0x008080}, {"灰色", 0x808080},
    {"银色", 0xC0C0C0},   {"红色", 0xFF0000},   {"酸橙色", 0x00FF00}, {"黄色", 0xFFFF00},
    {"蓝色", 0x0000FF},   {"紫红色", 0xFF00FF}, {"水绿色", 0x00FFFF}, {"白色", 0xFFFFFF},
};

// Item i of the style list: bit 0 italic, bit 1 bold.
const char* const kStyles[] = {"常规", "倾斜", "粗体", "粗偏斜体"};

// Sizes offered in points; the box is editable, so any whole size from 1 to kMaxSize can also be
// typed.
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The largest size the report view takes.
constexpr int kMaxSize = 200;

const QString kSampleText = QStringLiteral("八字合婚 AaBbYyZz");
// The sample keeps its place; a large size is shown scaled down to it.
constexpr int kSampleWidth = 240;
constexpr int kSampleHeight = 80;

// Appended only to the shown text of unaligned fonts; the item data keeps the bare family, so
// ChosenFamily never contains it.
const QString kUnalignedMark = QStringLiteral("（不等宽）");

// The font at the largest size up to its own at which the sample fits.
QFont FittingSample(QFont font) {
    // Steps down one point at a time until the sample fits with an 8-pixel margin each way (232 by
    // 72 pixels). For example, a 72-point font is tried at 71, 70 and so on. The loop stops at 6
    // points even if the text still overflows, and a font of 6 points or less comes back
    // unchanged.
    while (font.pointSize() > 6) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(kSampleText) <= kSampleWidth - 8 && metrics.height() <= kSampleHeight - 8) break;
        font.setPointSize(font.pointSize() - 1);
    }
    return font;
}

// A 24 by 12 pixel block of the colour, used as the colour list's item icon and for a custom
// colour.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

FontColorDialog::FontColorDialog(const QFont& font, const QColor& colour, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("字体"));
    // Preset fills controls that only BuildControls creates, so the order matters.
    BuildControls();
    Preset(font, colour);
}

void FontColorDialog::BuildControls() {
    CboFont = Named(new QComboBox(this), "CboFont");
    // Needs CboFont to exist already, since FillFonts adds its items to it.
    FillFonts();
    LabFontWarning = Named(new QLabel(QStringLiteral("此字体的汉字不是字母的两倍宽，命稿的排盘各列将对不齐。"), this),
                           "LabFontWarning");
    LabFontWarning->setWordWrap(true);
    SetTextColour(*LabFontWarning, QColor(0xC0, 0, 0));
    CboStyle = Named(new QComboBox(this), "CboStyle");
    for (const char* style : kStyles) CboStyle->addItem(QString::fromUtf8(style));
    CboSize = Named(new QComboBox(this), "CboSize");
    CboSize->setEditable(true);
    // Typed sizes are not added to the list. The validator keeps typing within 1 to kMaxSize, but
    // an empty box can still occur, and SelectedFont handles it.
    CboSize->setInsertPolicy(QComboBox::NoInsert);
    CboSize->lineEdit()->setValidator(new QIntValidator(1, kMaxSize, CboSize));
    for (int size : kSizes) CboSize->addItem(QString::number(size));

    auto* effects = new QGroupBox(QStringLiteral("效果"), this);
    ChkStrikeOut = Named(new QCheckBox(QStringLiteral("删除线(&K)"), effects), "ChkStrikeOut");
    ChkUnderline = Named(new QCheckBox(QStringLiteral("下划线(&U)"), effects), "ChkUnderline");
    CboColour = Named(new QComboBox(effects), "CboColour");
    // Each item carries its QColor as user data. Preset looks it up with findData, and
    // SelectedColour reads it back.
    for (const auto& c : kColours) CboColour->addItem(Swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(ChkStrikeOut);
    effectsLayout->addWidget(ChkUnderline);
    auto* colourLabel = new QLabel(QStringLiteral("颜色(&C):"), effects);
    colourLabel->setBuddy(CboColour);  // Alt+C opens the colours; the label shows no "&"
    effectsLayout->addWidget(colourLabel);
    effectsLayout->addWidget(CboColour);

    auto* sampleBox = new QGroupBox(QStringLiteral("示例"), this);
    LabSample = Named(new QLabel(kSampleText, sampleBox), "LabSample");
    LabSample->setAlignment(Qt::AlignCenter);
    LabSample->setFixedSize(kSampleWidth, kSampleHeight);
    (new QVBoxLayout(sampleBox))->addWidget(LabSample);

    auto* buttons = new QDialogButtonBox(this);
    // The default button, so Enter accepts the dialog.
    Named(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), "BtnOk")->setDefault(true);
    Named(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), "BtnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Row 0 holds the captions, row 1 the three lists, row 2 the warning across all columns, row 3
    // the effects and the sample, and row 4 the buttons.
    auto* grid = new QGridLayout(this);
    const struct {
        const char* caption;
        QWidget* control;
    } columns[] = {{"字体(&F):", CboFont}, {"字形(&Y):", CboStyle}, {"大小(&S):", CboSize}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(columns[i].caption), this);
        // The buddy makes each caption's & mnemonic move focus to its list.
        label->setBuddy(columns[i].control);
        grid->addWidget(label, 0, i);
        grid->addWidget(columns[i].control, 1, i);
    }
    // Only the font column stretches, so long family names get the extra width.
    grid->setColumnStretch(0, 1);
    grid->addWidget(LabFontWarning, 2, 0, 1, 3);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // Wired only after every list has been filled, so filling them does not run ShowSample on a
    // half-built dialog.
    for (QComboBox* combo : {CboFont, CboStyle, CboColour})
        connect(combo, &QComboBox::currentIndexChanged, this, &FontColorDialog::ShowSample);
    // A typed size changes the text but not the index, so the size box signals on text.
    connect(CboSize, &QComboBox::currentTextChanged, this, &FontColorDialog::ShowSample);
    for (QCheckBox* check : {ChkStrikeOut, ChkUnderline}) connect(check, &QCheckBox::toggled, this, &FontColorDialog::ShowSample);
}

// The fonts that line up the columns, then (after a separator) the others,
// marked; each name is shown in its own font.
void FontColorDialog::FillFonts() {
    const FontChoices choices = ReportFontChoices();
    auto add = [this](const QString& family, const QString& text) {
        CboFont->addItem(text, family);
        // FontRole makes the list draw each item in its own family.
        CboFont->setItemData(CboFont->count() - 1, QFont(family), Qt::FontRole);
    };
    for (const QString& family : choices.aligned) add(family, family);
    // A separator appears only when both groups have fonts. It carries no data, so findData never
    // selects it.
    if (!choices.aligned.isEmpty() && !choices.others.isEmpty()) CboFont->insertSeparator(CboFont->count());
    for (const QString& family : choices.others) add(family, family + kUnalignedMark);
}

// The family itself, else the installed font it stands for ("宋体").
void FontColorDialog::SelectFamily(const QString& family) {
    // Falls back to the family that QFontInfo resolves the name to. If neither is listed, the
    // first item is chosen.
    int index = CboFont->findData(family);
    if (index < 0) index = CboFont->findData(QFontInfo(QFont(family)).family());
    CboFont->setCurrentIndex(std::max(index, 0));
}

QString FontColorDialog::ChosenFamily() const { return CboFont->currentData().toString(); }

void FontColorDialog::Preset(const QFont& font, const QColor& colour) {
    SelectFamily(font.family());
    // The name as given is kept apart from the entry it resolved to, so that SelectedFont can
    // return the given name while that entry is still selected.
    presetFamily_ = font.family();
    shownFamily_ = ChosenFamily();
    // The index packs bit 0 for italic and bit 1 for bold; a bold italic font gives 1 + 2 = 3.
    CboStyle->setCurrentIndex((font.italic() ? 1 : 0) + (font.bold() ? 2 : 0));
    // A font with no point size (pointSize() ≤ 0) is taken as 12, then clamped to 1 to kMaxSize;
    // for example, 300 becomes 200.
    presetSize_ = std::clamp(font.pointSize() > 0 ? font.pointSize() : 12, 1, kMaxSize);
    CboSize->setCurrentText(QString::number(presetSize_));
    ChkStrikeOut->setChecked(font.strikeOut());
    ChkUnderline->setChecked(font.underline());
    // An invalid colour counts as black. A colour not in the list gets an extra "自定义" item at the
    // end, which is then selected.
    int index = CboColour->findData(colour.isValid() ? colour : QColor(Qt::black));
    if (index < 0) {
        CboColour->addItem(Swatch(colour), QStringLiteral("自定义"), colour);
        index = CboColour->count() - 1;
    }
    CboColour->setCurrentIndex(index);
    // Called directly because the setters above need not change anything, and then no signal would
    // have run ShowSample.
    ShowSample();
}

QFont FontColorDialog::SelectedFont() const {
    // A name that stands for an installed font ("宋体") stays as it was
    // unless the user picked another font.
    QFont font(ChosenFamily() == shownFamily_ ? presetFamily_ : ChosenFamily());
    // toInt gives 0 for empty or unparsable text, which the range test below sends to presetSize_.
    const int size = CboSize->currentText().toInt();
    // An emptied size box keeps the size the dialog was opened with.
    font.setPointSize(size >= 1 && size <= kMaxSize ? size : presetSize_);
    // Decodes the same bits Preset encoded: index 1 or 3 is italic, index 2 or 3 is bold.
    font.setItalic(CboStyle->currentIndex() & 1);
    font.setBold(CboStyle->currentIndex() & 2);
    font.setStrikeOut(ChkStrikeOut->isChecked());
    font.setUnderline(ChkUnderline->isChecked());
    return font;
}

QColor FontColorDialog::SelectedColour() const { return CboColour->currentData().value<QColor>(); }

void FontColorDialog::ShowSample() {
    // Only the sample's font is scaled down; SelectedFont still returns the chosen size.
    LabSample->setFont(FittingSample(SelectedFont()));
    LabFontWarning->setVisible(!LinesUpColumns(ChosenFamily()));
    // QLabel draws its text in WindowText, so the chosen colour is set there on a copy of the
    // label's palette.
    QPalette palette = LabSample->palette();
    palette.setColor(QPalette::WindowText, SelectedColour());
    LabSample->setPalette(palette);
}
