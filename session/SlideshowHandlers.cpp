// Placeholder bodies until the slideshow is built.
#include "app/MainPublic.h"
#include "session/FloatAnimation.h"
#include "session/InvertEffect.h"
#include "session/PhotoImage.h"

// Only the target is kept, as the QObject parent, which is what lets findChildren on an image list
// the animation; the property, range, duration, interpolation and flag are discarded.
FloatAnimation::FloatAnimation(QObject *target, const QByteArray &, float, float, double, Interpolation, bool)
    : QObject(target) {}
// Never enabled or running, and Start and Stop do nothing, so no fade ever plays.
bool FloatAnimation::Enabled() const { return false; }
bool FloatAnimation::Running() const { return false; }
void FloatAnimation::Start() {}
void FloatAnimation::Stop() {}
PhotoImage::PhotoImage(QWidget *parent) : QWidget(parent) {}
// The setters discard their values: opacity always reads 0 and both scales read 1, whatever was
// set.
float PhotoImage::Opacity() const { return 0; }
void PhotoImage::SetOpacity(float) {}
float PhotoImage::PositionX() const { return 0; }
void PhotoImage::SetPositionX(float) {}
float PhotoImage::PositionY() const { return 0; }
void PhotoImage::SetPositionY(float) {}
float PhotoImage::ScaleX() const { return 1; }
void PhotoImage::SetScaleX(float) {}
float PhotoImage::ScaleY() const { return 1; }
void PhotoImage::SetScaleY(float) {}
InvertEffect::InvertEffect(QObject *parent) : QGraphicsEffect(parent) {}
void InvertEffect::draw(QPainter *painter) { drawSource(painter); }
void TMainForm::TabControl1Change(QObject *) {}
void TMainForm::ChangeBkPicTimerTimer(QObject *) {}
