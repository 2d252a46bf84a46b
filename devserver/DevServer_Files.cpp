// Files the stand-in serves to the downloader: the wire form of an answer,
// with the faults a test scripts (no length, a short body, slow pieces, an
// error status, a HEAD that is refused).
#include "DevServer.h"

#include <algorithm>
#include <cstdio>

namespace devserver {

namespace {

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    }
    return "Status";
}

std::string statusLine(int status)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
}

std::string chunkText(const std::string& piece)
{
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    return size + piece + "\r\n";
}

}  // namespace

FileReply FileReply::bytes(std::string body, std::string contentType)
{
    FileReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

FileReply FileReply::page(int httpStatus, std::string html)
{
    FileReply reply;
    reply.body = std::move(html);
    reply.contentType = "text/html; charset=utf-8";
    reply.httpStatus = httpStatus;
    return reply;
}

std::vector<std::string> FileReply::wire(bool headRequest) const
{
    if (headRequest && head == Head::Drop)
        return {};
    if (headRequest && head == Head::NotAllowed)
        return {statusLine(405) + "Allow: GET\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};

    std::string header = statusLine(httpStatus);
    header += "Content-Type: " + contentType + "\r\n";
    if (headRequest && headLength)
        header += "Content-Length: " + std::to_string(*headLength) + "\r\n";
    else if (length == Length::Announced)
        header += "Content-Length: " + std::to_string(announcedLength.value_or(body.size())) + "\r\n";
    else if (length == Length::Chunked)
        header += "Transfer-Encoding: chunked\r\n";
    header += "Connection: close\r\n\r\n";
    if (headRequest)
        return {header};

    std::vector<std::string> pieces;
    const std::size_t step = chunkBytes > 0 ? chunkBytes : std::max<std::size_t>(body.size(), 1);
    for (std::size_t at = 0; at < body.size(); at += step) {
        const std::string piece = body.substr(at, step);
        pieces.push_back(length == Length::Chunked ? chunkText(piece) : piece);
    }
    if (length == Length::Chunked)
        pieces.push_back("0\r\n\r\n");
    if (pieces.empty())
        pieces.emplace_back();
    pieces.front().insert(0, header);
    return pieces;
}

}  // namespace devserver
