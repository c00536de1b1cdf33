#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

// Buttons whose captions wrap onto several lines, as Qt's own never do. They
// draw the button without its caption, then the caption wrapped into it.

class WrapToolButton : public QToolButton
{
public:
    explicit WrapToolButton(QWidget *parent = nullptr, Qt::Alignment alignment = Qt::AlignCenter);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment;
};

class WrapPushButton : public QPushButton
{
public:
    explicit WrapPushButton(const QString &text, QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class WrapCheckBox : public QCheckBox
{
public:
    explicit WrapCheckBox(const QString &text, QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
