#pragma once
// A named pipe for tests of code that must never wait on one. Code that opens
// it for reading waits until a writer comes; if that happens, the pipe's guard
// comes as the writer after a timeout and records that it had to, so the test
// fails instead of hanging. Code that only looks at the pipe without waiting
// holds it for an instant, and the guard cannot tell the two apart; the
// timeout is long enough that even a slow start-up is done looking by then,
// and only a test that fails waits for all of it.
#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path, std::chrono::milliseconds timeout = std::chrono::seconds(10))
        : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            guard_ = std::thread([this, timeout] { Guard(timeout); });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (guard_.joinable())
            guard_.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return made_; }
    // True when something waited on the pipe longer than the timeout.
    bool HadToRelease() const
    {
        std::lock_guard lock(mutex_);
        return released_;
    }
    // Returns once the guard has looked at the path again, at least once
    // after this call.
    void WaitForNextLook() const
    {
        std::unique_lock lock(mutex_);
        const int before = looks_;
        looked_.wait(lock, [&] { return looks_ > before || stopped_ || !made_; });
    }

private:
    void Guard(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, timeout, [this] { return stopped_; }))
            return;
        // Opening the write end without waiting succeeds only while a reader
        // waits; it releases that reader, which then reads an empty file.
        // Whatever stands at the path is opened, so only a pipe counts: the
        // code under test may have put the real font there in the meantime.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopped_; })) {
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                struct stat opened {};
                released_ = released_ || (::fstat(writer, &opened) == 0 && S_ISFIFO(opened.st_mode));
                ::close(writer);
            }
            ++looks_;
            looked_.notify_all();
        }
    }

    QByteArray path_;
    bool made_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable looked_;
    int looks_ = 0;
    bool stopped_ = false;
    bool released_ = false;
    std::thread guard_;
};
