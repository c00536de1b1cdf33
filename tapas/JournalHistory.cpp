#include "tapas/JournalHistory.h"

#include "tapas/JournalScan.h"

#include <QFileInfo>
#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>

namespace {
// Read in well under a frame's time; larger journals are read beside the window.
constexpr qint64 readAtOnceBytes = 512 * 1024;
constexpr int startLatestMs = 250;
}

JournalHistory::JournalHistory(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_journal(fileName)
{
}

JournalHistory::~JournalHistory()
{
    if (m_reader) {
        m_cancel = true;
        m_reader->wait();
    }
}

void JournalHistory::Load()
{
    if (m_loaded || m_reader)
        return;
    const QString fileName = FileName();
    if (QFileInfo(fileName).size() <= readAtOnceBytes) {
        m_offset = ScanJournal(fileName, 0, [this](const Practice &practice) { m_totals.Add(practice); });
        m_loaded = true;
        return;
    }
    auto totals = std::make_shared<PracticeTotals>();
    auto end = std::make_shared<qint64>(0);
    m_reader.reset(QThread::create([fileName, totals, end, this] {
        *end = ScanJournal(
            fileName, 0, [&totals](const Practice &practice) { totals->Add(practice); }, &m_cancel);
    }));
    connect(m_reader.get(), &QThread::finished, this, [this, totals, end] {
        m_totals = std::move(*totals);
        m_offset = *end;
        m_loaded = true;
        // Practices written meanwhile, by this program or another.
        readOn();
        emit Changed();
    });
    // Once the program first waits for events, which is after the window's
    // first paint (until then the processor is the window's), or after a
    // moment in a program that is never left waiting.
    auto connection = std::make_shared<QMetaObject::Connection>();
    const auto start = [this, connection] {
        disconnect(*connection);
        if (!m_reader->isRunning() && !m_reader->isFinished())
            m_reader->start(QThread::LowPriority);
    };
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        *connection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, start);
    QTimer::singleShot(startLatestMs, this, start);
}

QList<Practice> JournalHistory::Practices(const QString &programme)
{
    // What another program appended since the last reading: a look at the
    // file's size, and only the new records read.
    if (m_loaded)
        readOn();
    QList<Practice> practices = m_totals.Programme(programme);
    for (const Practice &practice : m_journal.Waiting()) {
        if (practice.programme == programme)
            practices.append(practice);
    }
    return practices;
}

bool JournalHistory::Record(const Practice &practice)
{
    const bool written = m_journal.Append(practice);
    if (written) {
        m_postponed = false;
        if (m_loaded)
            readOn();
    } else if (!m_postponed) {
        m_postponed = true;
        emit WritingPostponed(FileName());
    }
    emit Changed();
    return written;
}

void JournalHistory::readOn()
{
    const qint64 size = QFileInfo(FileName()).size();
    if (size == m_offset)
        return;
    // A journal shorter than what was read is another file: read it afresh.
    if (size < m_offset) {
        m_totals = PracticeTotals();
        m_offset = 0;
    }
    m_offset = ScanJournal(FileName(), m_offset, [this](const Practice &practice) { m_totals.Add(practice); });
}
