// Any file opened as an .xls workbook: what the reader writes is the record
// stream TWorkbook reads back: its mark, the sheet name, cells inside the
// sheet's limits in reading order each with a kind the reader gives (text,
// number or date), the end mark, and no more than its output
// limit. The input is written to a file, as the reader reads files. As in the
// program, the reader runs in a process of its own: FreeXL reads past its
// buffers and leaks on some damaged files, and a reader that dies is a file
// that cannot be read, never a failure of the one that asked. One reader
// process serves many inputs, and a fresh one, forked by a small broker
// process, takes over when it dies. The program's reader has an
// address-space limit that follows the file's size; here the reader dies
// when what it holds passes the same bound. libFuzzer counts the edges of its
// own process only: the reader hands its edge counters back through shared
// memory, and they are added to this process's before the input ends.
#include "XlsSheetRead.h"

#include "Workbook.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// FreeXL sizes its tables from the file's own counts; the reader process has
// an address-space limit for that, here the allocator is bounded instead:
// one block no larger than the fuzzer's own (a 4 KB input may have 20 MB in
// all, counted below), so a table of millions of cells is refused as the
// address-space limit refuses it, before the sanitizer touches its memory.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=32:detect_leaks=0";
}

namespace {

constexpr unsigned long long kMostOutput = 1 << 20;
constexpr int kInputsPerReader = 64;  // FreeXL's leaks end with its process
constexpr int kMostReaderMs = 3000;   // a read takes milliseconds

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

// The edge counters the instrumented code registers with libFuzzer, taken on
// their way (the link wraps the registration): one region, this program's.
unsigned char* edges = nullptr;
std::size_t edgeCount = 0;

}  // namespace

extern "C" void __real___sanitizer_cov_8bit_counters_init(unsigned char* begin, unsigned char* end);
extern "C" void __wrap___sanitizer_cov_8bit_counters_init(unsigned char* begin, unsigned char* end)
{
    if (edges)
        std::abort();
    edges = begin;
    edgeCount = std::size_t(end - begin);
    __real___sanitizer_cov_8bit_counters_init(begin, end);
}

namespace {

// The counters of the reader's last input, shared with the processes it forks.
unsigned char* readerEdges = nullptr;

void handEdgesBack()
{
    if (readerEdges)
        std::memcpy(readerEdges, edges, edgeCount);
}

// Adds what the reader counted to this process's counters, saturating as the
// counters do.
void takeReaderEdges()
{
    for (std::size_t i = 0; i < edgeCount; ++i) {
        const unsigned sum = unsigned(edges[i]) + readerEdges[i];
        edges[i] = sum > 255 ? 255 : (unsigned char)sum;
    }
    std::memset(readerEdges, 0, edgeCount);
}

// The edges of a read that met a fault count too: they led to it.
void readerDied()
{
    handEdgesBack();
    _exit(2);
}

bool inReader = false;

}  // namespace

// A fault in the reader ends it before the sanitizer writes its report: the
// report would go nowhere, and symbolizing its stack costs far more than a
// read. A fault of this process itself is reported as usual.
extern "C" void __asan_on_error()
{
    if (inReader)
        readerDied();
}

namespace {

// Bytes allocated since the read began and not yet freed, and their bound.
long long heldBytes = 0;
long long mostHeldBytes = 0;

void countAllocation(const volatile void*, std::size_t size)
{
    heldBytes += static_cast<long long>(size);
    if (heldBytes > mostHeldBytes)
        readerDied();
}

void countFree(const volatile void* block)
{
    heldBytes -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
}

// The reader's end: a fault it meets ends this process quietly, leaving no
// report and no crash input of the fuzzer's behind.
[[noreturn]] void serve(const char* folder, const char* path, int requests, int answers)
{
    inReader = true;
    __sanitizer_set_death_callback(readerDied);
    if (chdir(folder) != 0)
        _exit(4);
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    (void)quiet;
    __sanitizer_install_malloc_and_free_hooks(countAllocation, countFree);
    char request = 0;
    while (readAll(requests, &request, 1)) {
        heldBytes = 0;
        mostHeldBytes = static_cast<long long>(XlsReaderHeapBytes(XlsFileBytes(path)));
        std::memset(edges, 0, edgeCount);
        char* buffer = nullptr;
        std::size_t length = 0;
        std::FILE* output = open_memstream(&buffer, &length);
        if (!output)
            _exit(4);
        const std::int32_t result = XlsSheetRead(path, kMostOutput, output);
        std::fclose(output);
        handEdgesBack();
        const std::uint64_t size = length;
        if (!writeAll(answers, &result, sizeof result) || !writeAll(answers, &size, sizeof size)
            || !writeAll(answers, buffer, length))
            _exit(4);
        std::free(buffer);
    }
    _exit(0);
}

using TChildMain = void (*)(const char* folder, const char* path, int requests, int answers);

// A child process asked about the file at path, one byte a request; it
// answers a result, a size and that many bytes.
class TChildProcess {
public:
    // inputs: how many requests one child serves before a fresh one, 0 for no limit.
    TChildProcess(TChildMain main, int inputs) : Main(main), Inputs(inputs) {}

    enum TAnswer { Answered, Died, Stalled };

    // Died when the child ended before it answered whole; Stalled when it gave
    // no answer within waitMs (-1: no limit) and was ended.
    TAnswer Ask(const QByteArray& folder, const QByteArray& path, std::int32_t& result, QByteArray& bytes,
                int waitMs = -1)
    {
        bytes.clear();
        if (Child > 0 && Inputs > 0 && Served >= Inputs)
            Stop();
        if (Child < 0 && !Start(folder, path))
            return Died;
        ++Served;
        const char request = 1;
        std::uint64_t size = 0;
        pollfd answer{Answers, POLLIN, 0};
        if (!writeAll(Requests, &request, 1))
            return Stopped(Died);
        if (waitMs >= 0 && poll(&answer, 1, waitMs) == 0) {
            kill(Child, SIGKILL);
            return Stopped(Stalled);
        }
        if (readAll(Answers, &result, sizeof result)
            && readAll(Answers, &size, sizeof size) && size <= 64 * kMostOutput) {
            bytes.resize(qsizetype(size));
            if (readAll(Answers, bytes.data(), std::size_t(size)))
                return Answered;
        }
        return Stopped(Died);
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
            Main(folder.constData(), path.constData(), toChild[0], fromChild[1]);
            _exit(0);
        }
        close(toChild[0]);
        close(fromChild[1]);
        Requests = toChild[1];
        Answers = fromChild[0];
        Served = 0;
        return true;
    }
    TAnswer Stopped(TAnswer why)
    {
        Stop();
        return why;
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

    TChildMain Main;
    int Inputs;
    pid_t Child = -1;
    int Requests = -1, Answers = -1;
    int Served = 0;
};

// Forked once, at the first input, while the fuzzer is still small: readers
// die often (FreeXL faults on about one damaged input in seven), and a fork
// copies the page tables of a fuzzer grown over thousands of inputs.
[[noreturn]] void broker(const char* folder, const char* path, int requests, int answers)
{
    TChildProcess reader(serve, kInputsPerReader);
    const QByteArray folderPath(folder), filePath(path);
    char request = 0;
    while (readAll(requests, &request, 1)) {
        std::int32_t result = 0;
        QByteArray bytes;
        // A reader that served other inputs may stall on what FreeXL left of
        // them; the input then gets a fresh reader with no time limit, so an
        // input slow on its own still stalls the run.
        TChildProcess::TAnswer answer = reader.Ask(folderPath, filePath, result, bytes, kMostReaderMs);
        if (answer == TChildProcess::Stalled)
            answer = reader.Ask(folderPath, filePath, result, bytes);
        if (answer != TChildProcess::Answered)
            result = 2;
        const std::uint64_t size = std::uint64_t(bytes.size());
        if (!writeAll(answers, &result, sizeof result) || !writeAll(answers, &size, sizeof size)
            || !writeAll(answers, bytes.constData(), std::size_t(size)))
            _exit(4);
    }
    _exit(0);
}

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
    static TChildProcess readers(broker, 0);
    if (!readerEdges) {
        void* shared = mmap(nullptr, edgeCount, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED)
            std::abort();
        readerEdges = static_cast<unsigned char*>(shared);
    }
    std::FILE* input = std::fopen(path.constData(), "wb");
    if (!input || std::fwrite(data, 1, size, input) != size || std::fclose(input) != 0)
        std::abort();

    QByteArray bytes;
    std::int32_t result = 0;
    const TChildProcess::TAnswer answer = readers.Ask(folderPath, path, result, bytes);
    takeReaderEdges();
    if (answer != TChildProcess::Answered)
        std::abort();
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
