/*
 * Builds a copy of the Images folder in a temporary directory, damaged one way, and points
 * ImageFiles at it for the object's lifetime. The constructor lists the files beside the
 * executable. Depending on the damage, it then creates no folder at all, makes a directory under
 * each file name, writes each file's first half, writes random bytes of the same length, or writes
 * each file empty.
 */
#pragma once

// A copy of the program's Images folder, damaged one way, that the windows read while it lives.

#include "ImageFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

enum class Damage { FolderMissing, EmptyFiles, TruncatedFiles, RandomBytes, FoldersInPlace };
Q_DECLARE_METATYPE(Damage)

class DamagedImages {
public:
    explicit DamagedImages(Damage damage) {
        const QDir source(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Images")));
        names_ = source.entryList(QDir::Files);
        const QDir folder(dir_.filePath(QStringLiteral("Images")));
        if (damage != Damage::FolderMissing) {
            QDir(dir_.path()).mkdir(QStringLiteral("Images"));
        }
        // Same bytes on every run, so a failure shows again.
        std::mt19937 random(20240611);
        for (const QString& name : names_) {
            const QString path = folder.filePath(name);
            QFile original(source.filePath(name));
            // A source file that cannot be opened gets no copy, whatever the damage.
            if (damage == Damage::FolderMissing || !original.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QByteArray bytes = original.readAll();
            if (damage == Damage::FoldersInPlace) {
                folder.mkdir(name);
                continue;
            }
            QByteArray written;
            if (damage == Damage::TruncatedFiles) {
                // A 1000-byte picture keeps its first 500 bytes, and odd sizes round down.
                written = bytes.left(bytes.size() / 2);
            } else if (damage == Damage::RandomBytes) {
                written.resize(bytes.size());
                for (char& byte : written) {
                    byte = static_cast<char>(random() & 0xFF);
                }
            }
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(written);
            }
        }
        ImageFiles::setImagesFolder(folder.path());
    }
    ~DamagedImages() { ImageFiles::setImagesFolder(QString()); }
    // Copying is deleted because each destructor calls setImagesFolder again, so a copy dying
    // first would change the folder while the other still lives.
    DamagedImages(const DamagedImages&) = delete;
    DamagedImages& operator=(const DamagedImages&) = delete;

    // The names of the pictures the build drew, each damaged here.
    const QStringList& names() const { return names_; }

private:
    QTemporaryDir dir_;
    QStringList names_;
};
