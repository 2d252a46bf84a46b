/*
 * Collects a request body as a list of byte arrays and hands it out joined or as a seekable
 * read-only device. Appending fills the last piece up to kPieceBytes before starting another, and
 * size_ stays the sum of the piece lengths, which the join and the device both rely on. The device
 * holds its own list of the shared pieces, so later changes to the body do not reach it.
 */
#include "RequestBody.h"

#include "Json.h"

#include <QIODevice>

#include <algorithm>

namespace {

class RequestBodyDevice final : public QIODevice {
public:
    RequestBodyDevice(std::vector<QByteArray> pieces, qsizetype size, QObject* parent)
        : QIODevice(parent), pieces_(std::move(pieces)), size_(size)
    {
        // Unbuffered: the bytes are in memory already.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The position counts from the start of the body, and QIODevice advances it after each
        // read. With a full first piece, position 1048580 skips 1048576 bytes and starts at byte 4
        // of the second.
        qint64 offset = pos();
        qint64 done = 0;
        for (const QByteArray& piece : pieces_) {
            if (done == maxSize)
                break;
            if (offset >= piece.size()) {
                offset -= piece.size();
                continue;
            }
            const qint64 n = std::min<qint64>(maxSize - done, piece.size() - offset);
            std::copy_n(piece.constData() + offset, n, data + done);
            done += n;
            offset = 0;
        }
        return done;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<QByteArray> pieces_;
    qsizetype size_;
};

}  // namespace

TRequestBody::TRequestBody(const QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        pieces_.push_back(bytes);
        size_ = bytes.size();
    }
}

void TRequestBody::append(const char* data, qsizetype size)
{
    while (size > 0) {
        if (pieces_.empty() || pieces_.back().size() >= kPieceBytes) {
            // A short request's one piece grows as it needs; a piece after a
            // full one is taken whole at once.
            const qsizetype room = pieces_.empty() ? std::min(size, kPieceBytes) : kPieceBytes;
            pieces_.emplace_back();
            pieces_.back().reserve(room);
        }
        QByteArray& last = pieces_.back();
        // Never zero, because a piece at or above the limit was followed by a new one above.
        // Appending 1500000 bytes to an empty body gives pieces of 1048576 and 451424.
        const qsizetype n = std::min(size, kPieceBytes - last.size());
        last.append(data, n);
        size_ += n;
        data += n;
        size -= n;
    }
}

void TRequestBody::appendQuotedUtf8(std::string_view utf8)
{
    JsonValue::appendQuotedUtf8(
        [this](const char* data, std::size_t size) { append(data, static_cast<qsizetype>(size)); }, utf8);
}

void TRequestBody::clear()
{
    pieces_.clear();
    size_ = 0;
}

QByteArray TRequestBody::toByteArray() const
{
    if (pieces_.size() == 1)
        return pieces_.front();
    QByteArray whole;
    whole.reserve(size_);
    for (const QByteArray& piece : pieces_)
        whole.append(piece);
    return whole;
}

QIODevice* TRequestBody::openDevice(QObject* parent) const
{
    return new RequestBodyDevice(pieces_, size_, parent);
}
