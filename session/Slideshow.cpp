#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "session/CoverSize.h"
#include "session/FloatAnimation.h"
#include "session/PhotoImage.h"
#include "session/PhotoLibrary.h"

#include <QImageReader>
#include <QStackedWidget>

namespace {

// The scale animations end at this, so a photograph is never drawn larger.
constexpr float largestScale = 1.3f;
// Enough draws that a few broken photographs are practically always skipped, few
// enough that a set of nothing but broken ones costs only a moment.
constexpr int drawsPerStep = 29;

// Decodes the photograph at the size it will be drawn and sizes the picture
// element to cover the backdrop; false when the data cannot be decoded.
bool ShowPhoto(PhotoImage *image, const QString &path, QSizeF backdropSize)
{
    QImageReader reader(path);
    const QSize pixels = reader.size();
    if (pixels.isEmpty())
        return false;
    const QSizeF cover = CoverSize(pixels, backdropSize);
    reader.setScaledSize(DecodeSize(pixels, cover * largestScale * image->devicePixelRatioF()));
    QImage decoded = reader.read();
    if (decoded.isNull())
        return false;
    image->SetPicture(QPixmap::fromImage(std::move(decoded)));
    image->SetSize(cover);
    return true;
}

QList<FloatAnimation *> Animations(PhotoImage *image)
{
    return image->findChildren<FloatAnimation *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void TMainForm::TabControl1Change(QObject *)
{
    ChangeBkPicTimer->SetEnabled(TabControl1->currentWidget() == AsanaCounterTab);
    if (ChangeBkPicTimer->Enabled())
        ChangeBkPicTimerTimer(ChangeBkPicTimer);
}

void TMainForm::ChangeBkPicTimerTimer(QObject *)
{
    const PhotoLibrary &photos = PhotoLibrary::current();
    for (int draw = 0; draw < drawsPerStep; ++draw) {
        // A missing photograph is an error for the error display, not a skip.
        const QString path = photos.Path(photos.DrawNumber());
        Image2->SetOpacity(0);
        if (!ShowPhoto(Image2, path, QSizeF(Background->size())))
            continue;
        Image2->SetPositionX(0);
        Image2->SetPositionY(0);
        for (FloatAnimation *animation : Animations(Image2)) {
            Image2->SetOpacity(0);
            animation->Stop();
            animation->Start();
            Image2->SetOpacity(0);
        }
        return;
    }
    // Nothing decoded: the running animations would bring the old photograph back.
    for (FloatAnimation *animation : Animations(Image2))
        animation->Stop();
    Image2->SetOpacity(0);
}
