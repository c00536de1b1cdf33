#include "session/NextPhoto.h"

#include "session/PhotoLibrary.h"

#include <QWidget>

#include <chrono>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

NextPhoto::NextPhoto(QWidget *backdrop)
    : QObject(backdrop)
    , m_backdrop(backdrop)
{
    m_worker.setMaxThreadCount(1);
#ifdef __GLIBC__
    // A decode takes buffers of several megabytes and frees them again. Once
    // one such block has been freed, glibc would raise its threshold for giving
    // blocks their own mapping and serve the next ones from heaps it keeps: the
    // process would grow with every photograph. A fixed threshold keeps the
    // large buffers mapped and returns them whole when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    m_soon.setSingleShot(true);
    connect(&m_soon, &QTimer::timeout, this, [this] { Start(true); });
}

NextPhoto::~NextPhoto()
{
    // A decode under way must not outlive what it reports to.
    m_worker.waitForDone();
}

void NextPhoto::PrepareSoon(int delayMs)
{
    if (m_stage != Stage::Idle || (m_soon.isActive() && m_soon.remainingTime() <= delayMs))
        return;
    m_soon.start(delayMs);
}

bool NextPhoto::MatchesNow() const
{
    return m_photos == PhotoLibrary::Generation() && m_backdropSize == QSizeF(m_backdrop->size())
           && m_ratio == m_backdrop->devicePixelRatioF();
}

void NextPhoto::Start(bool onWorker)
{
    m_soon.stop();
    m_stage = Stage::Drawing;
    m_photos = PhotoLibrary::Generation();
    m_backdropSize = QSizeF(m_backdrop->size());
    m_ratio = m_backdrop->devicePixelRatioF();
    m_result = StepPhoto();
    m_onWorker = onWorker;
    Draw();
}

void NextPhoto::Draw()
{
    if (m_result.decodeAttempts == drawsPerStep) {
        m_stage = Stage::Done;
        return;
    }
    try {
        // A missing photograph is an error for the error display, not a skip.
        const PhotoLibrary &photos = PhotoLibrary::current();
        m_path = photos.Path(photos.DrawNumber());
    } catch (...) {
        m_result.error = std::current_exception();
        m_stage = Stage::Done;
        return;
    }
    ++m_result.decodeAttempts;
    if (!m_onWorker) {
        Decoded(DecodePhoto(m_path, m_backdropSize, m_ratio));
        return;
    }
    auto task = std::make_shared<std::packaged_task<DecodedPhoto()>>(
        [path = m_path, size = m_backdropSize, ratio = m_ratio] { return DecodePhoto(path, size, ratio); });
    m_decoding = task->get_future();
    m_worker.start([this, task] {
        (*task)();
        QMetaObject::invokeMethod(this, &NextPhoto::CollectDecoded, Qt::QueuedConnection);
    });
}

void NextPhoto::CollectDecoded()
{
    // A late report of a decode already taken, or of one given up, finds nothing ready.
    if (!m_decoding.valid() || m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Decoded(m_decoding.get());
}

void NextPhoto::Decoded(DecodedPhoto photo)
{
    if (photo.image.isNull()) {
        Draw();
        return;
    }
    m_result.photo = std::move(photo);
    m_stage = Stage::Done;
}

StepPhoto NextPhoto::Take()
{
    if (m_stage == Stage::Idle || !MatchesNow()) {
        // Nothing made ahead for these photographs and this backdrop: draw now.
        m_decoding = {};
        Start(false);
    }
    // A decode under way is waited for; any further draws are decoded here.
    m_onWorker = false;
    if (m_stage == Stage::Drawing) {
        m_decoding.wait();
        CollectDecoded();
    }
    StepPhoto taken = std::move(m_result);
    m_result = StepPhoto();
    m_stage = Stage::Idle;
    PrepareSoon(0);
    return taken;
}
