#pragma once
// AES-128 block cipher (FIPS-197), ECB only: the protocol enciphers each
// 16-byte block on its own with the same key.

#include <cstdint>

class AES {
public:
    explicit AES(const std::uint8_t key[16]);
    virtual ~AES();

    AES(const AES&) = delete;
    AES& operator=(const AES&) = delete;

    // Enciphers in place every 16-byte block that begins before length.
    // Callers pass a positive multiple of 16.
    std::uint8_t* EncryptBuffer(std::uint8_t* buffer, int length) const;
    // Deciphers in place every whole 16-byte block that begins before length;
    // a trailing partial block is left untouched.
    std::uint8_t* DecryptBuffer(std::uint8_t* buffer, int length) const;

private:
    std::uint8_t Sbox[256];
    std::uint8_t InvSbox[256];
    std::uint8_t RoundKeys[176];
    // Round keys of the equivalent inverse cipher, the order the processor's
    // decryption instructions take them in.
    std::uint8_t DecRoundKeys[176];
    bool UseAesNi;
};
