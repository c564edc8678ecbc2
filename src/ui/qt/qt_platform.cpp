#include "ui/qt/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>

namespace zorblax::qt {

FileText QtPlatform::readTextFile(const std::string& name, std::size_t limit) {
    FileText result;
    QFile file(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!file.open(QIODevice::ReadOnly)) return result;  // Missing
    // The size is known before reading, so a huge file is refused without touching it.
    const qint64 size = file.size();
    if (size < 0 || static_cast<std::uint64_t>(size) >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    const QByteArray bytes = file.readAll();
    result.status = FileText::Status::Ok;
    result.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return result;
}

bool QtPlatform::loadPicture(std::string_view name) { return pictures_.load(name); }

void QtPlatform::showMessage(const std::string& text) {
    // OK only, no icon, and no title of its own: the box carries the game's name.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, messageParent_.data());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::pumpEvents() { QCoreApplication::processEvents(); }

std::uint64_t QtPlatform::clockReading() {
    return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace zorblax::qt
