#pragma once

// A copy of the program's Images folder in which a test puts hostile files in place of pictures:
// links to named pipes, and pictures far larger than where they show.

#include "ImageFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that notes whether anyone opened it for reading. A reader stuck in open() is let go
// at once (the pipe then reads as empty), so that a fault shows as a failed check, not a hung test.
class WatchedPipe {
public:
    explicit WatchedPipe(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        watcher_ = std::thread([this] { watch(); });
    }
    ~WatchedPipe() {
        stop_ = true;
        watcher_.join();
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool made() const { return made_; }
    bool opened() const { return opened_; }

private:
    // Opening for writing without waiting succeeds only while someone has the pipe open for reading.
    void watch() {
        while (!stop_) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

class HostileImages {
public:
    HostileImages() {
        const QDir source(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Images")));
        QDir(dir_.path()).mkdir(QStringLiteral("Images"));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile::copy(source.filePath(name), folder().filePath(name));
        }
        ImageFiles::setImagesFolder(folder().path());
    }
    ~HostileImages() { ImageFiles::setImagesFolder(QString()); }
    HostileImages(const HostileImages&) = delete;
    HostileImages& operator=(const HostileImages&) = delete;

    QDir folder() const { return QDir(dir_.filePath(QStringLiteral("Images"))); }

    // Puts `bytes` in the place of picture `name`.
    bool write(const QString& name, const QByteArray& bytes) const {
        QFile::remove(folder().filePath(name));
        QFile file(folder().filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Puts a link named `linkName` to a watched named pipe outside the folder in the place of
    // picture `name` (the link's name may differ from the picture's in letter case).
    WatchedPipe* linkToPipe(const QString& name, const QString& linkName) {
        QFile::remove(folder().filePath(name));
        const QString pipe = dir_.filePath(QStringLiteral("pipe%1").arg(pipes_.size()));
        pipes_.push_back(std::make_unique<WatchedPipe>(pipe));
        if (!pipes_.back()->made() || !QFile::link(pipe, folder().filePath(linkName))) {
            return nullptr;
        }
        return pipes_.back().get();
    }

private:
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<WatchedPipe>> pipes_;
};
