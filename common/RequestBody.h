#pragma once
// A request body held in pieces of at most 1 MiB. The client's allocator
// takes a block of tens of megabytes fresh from the system for every upload
// and faults its pages in anew; pieces come from memory it keeps, so a
// second upload of a large file costs no more than the first one's bytes.

#include <QByteArray>

#include <string_view>
#include <vector>

class QIODevice;
class QObject;

class TRequestBody {
public:
    static constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

    TRequestBody() = default;
    // The bytes as one piece, shared and not copied: small bodies pass as they are.
    TRequestBody(const QByteArray& bytes);

    void append(const char* data, qsizetype size);
    void append(std::string_view bytes) { append(bytes.data(), static_cast<qsizetype>(bytes.size())); }
    void push_back(char c) { append(&c, 1); }
    // The text as a JSON string token, quoted and escaped as the JSON writer does.
    void appendQuotedUtf8(std::string_view utf8);

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    void clear();
    const std::vector<QByteArray>& pieces() const { return pieces_; }
    // The whole body in one array; a body of one piece is shared, not copied.
    QByteArray toByteArray() const;
    // A read-only device over the pieces, which it shares; it seeks, so that
    // a request can be sent again from its start.
    QIODevice* openDevice(QObject* parent = nullptr) const;

private:
    std::vector<QByteArray> pieces_;
    qsizetype size_ = 0;
};
