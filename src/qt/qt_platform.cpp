#include "qt/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace zorblax::qt {

FileText QtPlatform::readTextFile(const std::string& name, std::size_t limit) {
    FileText result;
    const QString path = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // Only a plain file (or a link to one) is a level: opening a pipe waits for a writer,
    // and a device such as /dev/zero reports size 0 and never ends.
    if (!QFileInfo(path).isFile()) return result;  // Missing
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) return result;
    // The size is known before reading, so a huge file is refused without touching it.
    const qint64 size = file.size();
    if (size < 0 || static_cast<std::uint64_t>(size) >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    // The size may have been wrong or the file may grow: read no more than decides it.
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (static_cast<std::size_t>(bytes.size()) >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    if (file.error() != QFileDevice::NoError) return result;  // Missing: unreadable
    result.status = FileText::Status::Ok;
    result.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return result;
}

bool QtPlatform::loadPicture(std::string_view name) { return pictures_.load(name); }

void QtPlatform::showMessage(const std::string& text) {
    // OK only, no icon, and no title of its own: the box carries the game's name.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                    messageParent_.data());
    box.setTextFormat(Qt::PlainText);
    if (messageShown_) messageShown_(true);
    box.exec();
    if (messageShown_) messageShown_(false);
}

void QtPlatform::pumpEvents() { QCoreApplication::processEvents(); }

std::uint64_t QtPlatform::clockReading() { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace zorblax::qt
