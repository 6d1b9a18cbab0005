#include "comm/device.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace orv::comm {

namespace {

// A COMn entry of WIN.INI may name any file. Opening a device can act by itself (a watchdog starts
// counting when opened), so only character devices that the kernel does not file under a class other
// than tty are opened at all; pseudo-terminals have no class entry and pass on to the tty check.
bool MayBeSerial(const struct stat& st) {
    if (!S_ISCHR(st.st_mode)) return false;
    char entry[64];
    std::snprintf(entry, sizeof entry, "/sys/dev/char/%u:%u/subsystem", major(st.st_rdev), minor(st.st_rdev));
    char resolved[PATH_MAX];
    if (!::realpath(entry, resolved)) return true;
    const std::string cls = resolved;
    return cls.size() >= 4 && cls.compare(cls.size() - 4, 4, "/tty") == 0;
}

int OpenError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case ELOOP:
    case ENAMETOOLONG: return IE_BADID;
    default: return IE_HARDWARE; // EACCES, EPERM, EBUSY (held exclusively), EIO ...
    }
}

struct SpeedEntry {
    unsigned bits_per_second;
    UINT index; // its CBR_ index
    speed_t speed;
};

constexpr SpeedEntry kSpeeds[] = {
    {110, CBR_110, B110},       {150, 0, B150},          {300, CBR_300, B300},
    {600, CBR_600, B600},       {1200, CBR_1200, B1200}, {2400, CBR_2400, B2400},
    {4800, CBR_4800, B4800},    {9600, CBR_9600, B9600}, {19200, CBR_19200, B19200},
    {38400, CBR_38400, B38400}, {57600, 0, B57600},
};

void SetLine(int fd, int line, bool raised) {
    // A pseudo-terminal has no modem lines; the request fails there and means nothing.
    ::ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &line);
}

} // namespace

unsigned SpeedOf(UINT baud_rate) {
    for (const SpeedEntry& e : kSpeeds)
        if (baud_rate == e.bits_per_second || (e.index && baud_rate == e.index)) return e.speed;
    return 0;
}

Device::~Device() {
    Close();
}

int Device::Open(const std::string& path) {
    Close();
    struct stat st {};
    if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &st) != 0) return IE_BADID;
    if (!MayBeSerial(st)) return IE_BADID;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return OpenError(errno);
    termios t{};
    if (!::isatty(fd) || ::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return IE_BADID;
    }
    // Two programs on one modem would garble each other's commands. The advisory lock keeps out
    // every program that asks for it (and root, whom TIOCEXCL lets through); TIOCEXCL keeps out the
    // others that open the device after us.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return IE_HARDWARE;
    }
    ::ioctl(fd, TIOCEXCL);
    fd_ = fd;
    return 0;
}

void Device::Close() {
    if (fd_ < 0) return;
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_); // releases the lock
    fd_ = -1;
}

int Device::Apply(const DCB& dcb) {
    if (fd_ < 0) return IE_NOPEN;
    const speed_t speed = SpeedOf(dcb.BaudRate);
    if (!speed) return IE_BAUDRATE;
    tcflag_t size = 0;
    switch (dcb.ByteSize) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return IE_BYTESIZE;
    }
    if (dcb.Parity > SPACEPARITY || dcb.StopBits > TWOSTOPBITS) return IE_DEFAULT;

    termios t{};
    if (::tcgetattr(fd_, &t) != 0) return IE_DEFAULT;
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= size | CREAD | CLOCAL | HUPCL; // HUPCL: closing drops DTR, and a modem lets go
    if (dcb.Parity != NOPARITY) t.c_cflag |= PARENB;
    if (dcb.Parity == ODDPARITY || dcb.Parity == MARKPARITY) t.c_cflag |= PARODD;
    if (dcb.Parity == MARKPARITY || dcb.Parity == SPACEPARITY) t.c_cflag |= CMSPAR;
    if (dcb.Parity != NOPARITY && dcb.fParity) t.c_iflag |= INPCK;
    // One and a half stop bits exist only with five data bits, where the hardware makes them of
    // the two-stop-bit setting.
    if (dcb.StopBits != ONESTOPBIT) t.c_cflag |= CSTOPB;
    if (dcb.fOutxCtsFlow || dcb.fRtsflow) t.c_cflag |= CRTSCTS;
    if (dcb.fOutX) t.c_iflag |= IXON;
    if (dcb.fInX) t.c_iflag |= IXOFF;
    if (dcb.fOutX || dcb.fInX) {
        t.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar ? dcb.XonChar : 0x11);
        t.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar ? dcb.XoffChar : 0x13);
    }
    t.c_cc[VMIN] = 0; // reads never wait: the port takes what has arrived
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) return IE_DEFAULT;

    SetLine(fd_, TIOCM_DTR, !dcb.fDtrDisable);
    SetLine(fd_, TIOCM_RTS, !dcb.fRtsDisable);
    return 0;
}

} // namespace orv::comm
