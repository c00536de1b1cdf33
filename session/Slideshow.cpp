#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "session/FloatAnimation.h"
#include "session/NextPhoto.h"
#include "session/PhotoImage.h"

namespace {

// After start-up, when the window has been painted and settled, the first
// photograph is made ready, so that entering the session screen shows it at once.
constexpr int firstPhotoDelayMs = 1000;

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
    else
        UpcomingPhoto->PrepareSoon(firstPhotoDelayMs);
}

void TMainForm::ChangeBkPicTimerTimer(QObject *)
{
    StepPhoto next = UpcomingPhoto->Take();
    if (next.decodeAttempts > 0)
        Image2->SetOpacity(0);
    if (next.error)
        std::rethrow_exception(next.error);
    if (next.photo.image.isNull()) {
        // Nothing decoded: the running animations would bring the old photograph back.
        for (FloatAnimation *animation : Animations(Image2))
            animation->Stop();
        Image2->SetOpacity(0);
        return;
    }
    // Sized to cover the backdrop, at its origin, invisible until the fade-in.
    Image2->SetPicture(QPixmap::fromImage(std::move(next.photo.image)));
    Image2->SetSize(next.photo.cover);
    Image2->SetPositionX(0);
    Image2->SetPositionY(0);
    for (FloatAnimation *animation : Animations(Image2)) {
        Image2->SetOpacity(0);
        animation->Stop();
        animation->Start();
        Image2->SetOpacity(0);
    }
}
