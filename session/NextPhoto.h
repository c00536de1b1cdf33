#pragma once

#include "session/PhotoDecoding.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <exception>
#include <future>

class QWidget;

// What one slideshow step's draws came to.
struct StepPhoto
{
    DecodedPhoto photo;       // null image: none of the draws decoded
    int decodeAttempts = 0;   // draws that got as far as decoding
    std::exception_ptr error; // a missing photograph ended the draws
};

// The draws of the next slideshow step, made ahead of it: while one photograph
// shows, the next is drawn on this thread and decoded on one worker thread, so
// that the step only puts it in place. They are the draws the step would make
// itself, with its rule: an undecodable photograph is skipped with a new draw,
// up to drawsPerStep draws in all; a missing one ends them with its error, which
// the step raises.
class NextPhoto : public QObject
{
    Q_OBJECT
public:
    static constexpr int drawsPerStep = 29;

    // Decodes for the size of backdrop and its device pixel ratio.
    explicit NextPhoto(QWidget *backdrop);
    ~NextPhoto() override;

    // Starts the next step's draws after delayMs, unless they are done, under way or due sooner.
    void PrepareSoon(int delayMs);
    // This step's draws: those made ahead when they drew from the photographs now
    // in use for the backdrop as it is now, finished here if a decode is still
    // running; otherwise made here and now. Then the next step's draws begin.
    StepPhoto Take();

private:
    enum class Stage { Idle, Drawing, Done };

    // Begins the draws, decoding on the worker or right here.
    void Start(bool onWorker);
    void Draw();
    void Decoded(DecodedPhoto photo);
    // Takes a finished decode from the worker; nothing when there is none.
    void CollectDecoded();
    bool MatchesNow() const;

    QWidget *m_backdrop;
    QThreadPool m_worker;
    QTimer m_soon;
    Stage m_stage = Stage::Idle;
    bool m_onWorker = true;
    quint64 m_photos = 0; // the generation of the photographs drawn from
    QSizeF m_backdropSize;
    qreal m_ratio = 1;
    QString m_path;
    std::future<DecodedPhoto> m_decoding;
    StepPhoto m_result;
};
