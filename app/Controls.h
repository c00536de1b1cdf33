#pragma once

#include "app/Gestures.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <memory>

class QPainter;
class QSvgRenderer;

// Small widgets the window is built from, beside Qt's own.

// A static text that also takes clicks, double clicks and gestures.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(const QString &text, QWidget *parent = nullptr);

    // A text that acts as a button: it takes the focus (the rectangle it sits in
    // then wears a ring), and Space, Enter or a screen reader's press action
    // raise the signal given, the one the mouse raises for the same action.
    enum class Press { Click, DoubleClick };
    void SetPressable(Press press = Press::Click);
    bool IsPressable() const { return m_pressable; }
    // The press of the keyboard and of a screen reader.
    void Activate();

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_pressed = false;
    bool m_pressable = false;
    bool m_spaceDown = false;
    Press m_press = Press::Click;
};

// Lets a widget report long taps (264) and zooms (259). Qt's tap-and-hold
// recogniser also fires on a held mouse press.
class GestureRelay : public QObject
{
    Q_OBJECT
public:
    static GestureRelay *attach(QWidget *widget);

signals:
    void gesture(const TGestureEventInfo &info, bool &handled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GestureRelay(QWidget *widget);
};

// A filled container with optional corner radius, stroke and opacity.
class RoundRect : public QWidget
{
    Q_OBJECT
public:
    explicit RoundRect(QWidget *parent = nullptr, quint32 fill = 0xFF000000, qreal radius = 0);

    quint32 Fill() const { return m_fill; }
    void SetFill(quint32 argb);
    void SetStroke(quint32 argb)
    {
        m_stroke = argb;
        m_hasStroke = true;
        update();
    }
    void SetOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }
    qreal Opacity() const { return m_opacity; }
    // Draws an ellipse instead of a rectangle.
    void SetEllipse(bool ellipse)
    {
        m_ellipse = ellipse;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A pressable text inside has the focus: the rectangle is its button.
    bool HoldsFocusedPressable() const;
    void paintFocusRing(QPainter &p) const;

    quint32 m_fill;
    quint32 m_stroke = 0;
    bool m_hasStroke = false;
    qreal m_radius;
    qreal m_opacity = 1.0;
    bool m_ellipse = false;
};

// A vector picture drawn centred in the widget's rectangle, sized to fit it or
// to cover it. It is rendered once for the size it is shown at, when first
// painted: scaling a picture rendered at its own size costs more than
// rendering it, and pictures of screens not shown at start cost nothing.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    enum class Fit { KeepAspect, Cover };
    // Whether the rendering is kept for the next start: worth it for a
    // picture as large as the window, whose rendering costs more than reading.
    enum class Keep { ThisRun, AcrossStarts };
    explicit PictureBox(QWidget *parent = nullptr, Fit fit = Fit::KeepAspect);
    ~PictureBox() override;

    void SetPictureFile(const QString &fileName, Keep keep = Keep::ThisRun);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage renderShown(const QRectF &picture, QSize pixels, qreal ratio);

    QString m_file;
    Keep m_keep = Keep::ThisRun;
    bool m_kept = false; // the first rendering has been looked up or given to be kept
    std::unique_ptr<QSvgRenderer> m_renderer;
    // Identifies the picture's source in a kept rendering's key (kept boxes only).
    QByteArray m_sourceHash;
    QPixmap m_rendered;
    Fit m_fit;
};

// A numbered set of icons.
class ImageList : public QObject
{
    Q_OBJECT
public:
    explicit ImageList(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    void Add(const QIcon &icon) { m_icons.append(icon); }
    QIcon Icon(int index) const { return m_icons.value(index); }
    int Count() const { return int(m_icons.size()); }

private:
    QVector<QIcon> m_icons;
};
