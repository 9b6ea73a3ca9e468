// Small helpers that the dialogs build their controls with.
#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QString>

// The widget, given the name its dialog and the tests address it by.
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A push button that is not an auto-default button: only a button made the
// default (setDefault) answers the Enter key.
inline QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// A push button of the dialog, added to the row and running the handler
// when clicked.
template <typename Dialog>
QPushButton* AddButton(Dialog* dialog, QBoxLayout* row, const QString& caption, const char* name,
                       void (Dialog::*handler)()) {
    auto* button = Button(dialog, name, caption);
    QObject::connect(button, &QPushButton::clicked, dialog, handler);
    row->addWidget(button);
    return button;
}

// A drop-down list that shows up to 24 items at a time; fixedWidth in pixels,
// 0 for the layout's width.
inline QComboBox* DropDownList(QWidget* parent, const char* name, int fixedWidth = 0) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setMaxVisibleItems(24);
    if (fixedWidth > 0) combo->setFixedWidth(fixedWidth);
    return combo;
}
