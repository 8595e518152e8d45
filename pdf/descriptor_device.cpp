#include "pdf/descriptor_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kGathered = 256 * 1024;

}  // namespace

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
    pending_.reserve(kGathered);
    // Unbuffered for Qt: the gathering happens here, where a failure is seen.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool DescriptorDevice::flush() {
    if (!failed() && !pending_.empty()) writeOut(pending_.data(), pending_.size());
    pending_.clear();
    return !failed();
}

std::string DescriptorDevice::reason() const {
    return std::strerror(errorNumber_);
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    // After the first failure every write fails, so a broken file never looks whole.
    if (failed()) return -1;
    pending_.append(data, static_cast<std::size_t>(size));
    if (pending_.size() >= kGathered && !flush()) return -1;
    return size;
}

bool DescriptorDevice::writeOut(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            errorNumber_ = written < 0 ? errno : ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
