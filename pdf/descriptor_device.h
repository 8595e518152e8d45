// A write-only Qt device over an open file descriptor that keeps the system's reason when a
// write fails (a full disk, a file size limit), for the message to the user. Small writes are
// gathered into large ones.
#pragma once

#include <QIODevice>
#include <string>

class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd);

    // Writes out what is gathered; false where that or any earlier write failed.
    bool flush();
    bool failed() const { return errorNumber_ != 0; }
    std::string reason() const;  // the system's text for the first failed write

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut(const char* data, std::size_t size);

    int fd_;
    int errorNumber_ = 0;
    std::string pending_;
};
