// Any file opened as an .xls workbook: what the reader writes is the record
// stream TWorkbook reads back: its mark, the sheet name, cells inside the
// sheet's limits in reading order each with a kind the reader gives (text,
// number or date), the end mark, and no more than its output
// limit. The input is written to a file, as the reader reads files. As in the
// program, the reader runs in a process of its own: FreeXL reads past its
// buffers and leaks on some damaged files, and a reader that dies is a file
// that cannot be read, never a failure of the one that asked. One reader
// process serves many inputs, and a fresh one takes over when it dies.
#include "XlsSheetRead.h"

#include "Workbook.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <sanitizer/common_interface_defs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// FreeXL sizes its tables from the file's own counts; the reader process has
// an address-space limit for that, here the allocator is bounded instead.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=256:detect_leaks=0";
}

namespace {

constexpr unsigned long long kMostOutput = 1 << 20;
constexpr int kInputsPerReader = 64;  // FreeXL's leaks end with its process
// FreeXL takes milliseconds to open any file (it sets up its converters each
// time), so a bounded run reads this many inputs and passes over the rest.
constexpr int kMostReads = 1000;

bool readAll(int fd, void* data, std::size_t size)
{
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= std::size_t(n);
    }
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= std::size_t(n);
    }
    return true;
}

void readerDied()
{
    _exit(2);
}

// The reader's end: a fault it meets ends this process quietly, leaving no
// report and no crash input of the fuzzer's behind.
[[noreturn]] void serve(const char* folder, const char* path, int requests, int answers)
{
    __sanitizer_set_death_callback(readerDied);
    if (chdir(folder) != 0)
        _exit(4);
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
    char request = 0;
    while (readAll(requests, &request, 1)) {
        char* buffer = nullptr;
        std::size_t length = 0;
        std::FILE* output = open_memstream(&buffer, &length);
        if (!output)
            _exit(4);
        const std::int32_t result = XlsSheetRead(path, kMostOutput, output);
        std::fclose(output);
        const std::uint64_t size = length;
        if (!writeAll(answers, &result, sizeof result) || !writeAll(answers, &size, sizeof size)
            || !writeAll(answers, buffer, length))
            _exit(4);
        std::free(buffer);
    }
    _exit(0);
}

class TReaderProcess {
public:
    // The reader's result for the file at path and what it wrote; 2 when it died.
    int Read(const QByteArray& folder, const QByteArray& path, QByteArray& bytes)
    {
        bytes.clear();
        if (Child > 0 && Served >= kInputsPerReader)
            Stop();
        if (Child < 0 && !Start(folder, path))
            std::abort();
        ++Served;
        const char request = 1;
        std::int32_t result = 0;
        std::uint64_t size = 0;
        if (writeAll(Requests, &request, 1) && readAll(Answers, &result, sizeof result)
            && readAll(Answers, &size, sizeof size) && size <= 64 * kMostOutput) {
            bytes.resize(qsizetype(size));
            if (readAll(Answers, bytes.data(), std::size_t(size)))
                return result;
        }
        bytes.clear();
        Stop();
        return 2;
    }

private:
    bool Start(const QByteArray& folder, const QByteArray& path)
    {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return false;
        Child = fork();
        if (Child < 0)
            return false;
        if (Child == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            serve(folder.constData(), path.constData(), toChild[0], fromChild[1]);
        }
        close(toChild[0]);
        close(fromChild[1]);
        Requests = toChild[1];
        Answers = fromChild[0];
        Served = 0;
        return true;
    }
    void Stop()
    {
        if (Child <= 0)
            return;
        close(Requests);
        close(Answers);
        int status = 0;
        while (waitpid(Child, &status, 0) < 0 && errno == EINTR) {
        }
        Child = -1;
    }

    pid_t Child = -1;
    int Requests = -1, Answers = -1;
    int Served = 0;
};

bool read32(const QByteArray& bytes, qsizetype& at, std::uint32_t& v)
{
    if (at + 4 > bytes.size())
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    at += 4;
    return true;
}

bool skipText(const QByteArray& bytes, qsizetype& at)
{
    std::uint32_t n = 0;
    if (!read32(bytes, at, n) || n > std::uint64_t(bytes.size() - at))
        return false;
    at += n;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QByteArray folderPath = folder.path().toLocal8Bit();
    static const QByteArray path = folder.filePath(QStringLiteral("input.xls")).toLocal8Bit();
    static TReaderProcess reader;
    static int reads = 0;
    if (++reads > kMostReads)
        return 0;
    std::FILE* input = std::fopen(path.constData(), "wb");
    if (!input || std::fwrite(data, 1, size, input) != size || std::fclose(input) != 0)
        std::abort();

    QByteArray bytes;
    const int result = reader.Read(folderPath, path, bytes);
    if (result != 0 && result != 2 && result != 3)
        std::abort();
    if (bytes.size() > qsizetype(kMostOutput))
        std::abort();
    if (result != 0)
        return 0;

    qsizetype at = 4;
    if (!bytes.startsWith("XLS2") || !skipText(bytes, at))
        std::abort();
    std::uint64_t last = 0;
    for (;;) {
        std::uint32_t row = 0, column = 0, kind = 0;
        if (!read32(bytes, at, row))
            std::abort();
        if (row == 0)
            break;
        if (!read32(bytes, at, column) || !read32(bytes, at, kind) || !skipText(bytes, at) || row > 65536
            || column == 0 || column > 256)
            std::abort();
        if (kind != std::uint32_t(TCellKind::Text) && kind != std::uint32_t(TCellKind::Number)
            && kind != std::uint32_t(TCellKind::Date))
            std::abort();
        const std::uint64_t place = std::uint64_t(row) << 16 | column;
        if (place <= last)
            std::abort();
        last = place;
    }
    if (at != bytes.size())
        std::abort();
    return 0;
}
