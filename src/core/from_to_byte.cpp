#include "core/from_to_byte.h"

#include <algorithm>

#include "engine/base/base64.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {
namespace {

constexpr int kBitsPerByte = 8;

}  // namespace

FromToByte::FromToByte(int byteCount) : _buffer(std::max(byteCount, 0)) {}

void FromToByte::Set(std::string_view str) {
    Rewind();
    _buffer.clear();
    if (const auto bytes = FromBase64(str)) {
        _buffer.assign(bytes->begin(), bytes->end());
    } else {
        Log::Warning("A byte record is not Base64 text");
    }
}

std::string FromToByte::ToStr() const {
    return ToBase64(_buffer);
}

void FromToByte::Rewind() {
    _byteOffset = _bitOffset = 0;
    _failed = false;
}

std::span<uint8_t> FromToByte::Take(size_t count) {
    _bitOffset = 0;
    if (count > static_cast<size_t>(bytesLeft())) _failed = true;
    if (_failed) return {};

    const auto bytes = std::span(_buffer).subspan(_byteOffset, count);
    _byteOffset += static_cast<int>(count);
    return bytes;
}

void FromToByte::WriteUnsigned(uint64_t value, int size) {
    for (uint8_t& byte : Take(size)) {
        byte = static_cast<uint8_t>(value);
        value >>= kBitsPerByte;
    }
}

uint64_t FromToByte::ReadUnsigned(int size) {
    uint64_t value = 0;
    int shift = 0;
    for (uint64_t byte : Take(size)) {
        value |= byte << shift;
        shift += kBitsPerByte;
    }
    return value;
}

void FromToByte::WriteLong(int64_t value) {
    WriteUnsigned(value, EncodedLongSize);
}

int64_t FromToByte::ReadLong() {
    return static_cast<int64_t>(ReadUnsigned(EncodedLongSize));
}

void FromToByte::WriteInt(int value) {
    WriteUnsigned(value, EncodedIntSize);
}

int FromToByte::ReadInt() {
    return static_cast<int>(ReadUnsigned(EncodedIntSize));
}

void FromToByte::WriteByte(uint8_t value) {
    WriteUnsigned(value, EncodedByteSize);
}

uint8_t FromToByte::ReadByte() {
    return static_cast<uint8_t>(ReadUnsigned(EncodedByteSize));
}

int FromToByte::Ftoi(float value) {
    // Passing through 2^24 rounds to a whole number, and for positive values to an even one. That is the format.
    constexpr float kRounder = 16777216.0f;
    return ToInt((value * FloatPrec + kRounder) - kRounder);
}

float FromToByte::Itof(int value) {
    return static_cast<float>(value) * RevFloatPrec;
}

void FromToByte::WriteFloat(float value) {
    WriteInt(Ftoi(value));
}

float FromToByte::ReadFloat() {
    return Itof(ReadInt());
}

void FromToByte::WriteVector3(const Vec3& vec) {
    for (float value : {vec.x, vec.y, vec.z}) WriteFloat(value);
}

Vec3 FromToByte::ReadVector3() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

void FromToByte::WriteBits(bool bit0, bool bit1, bool bit2, bool bit3, bool bit4, bool bit5, bool bit6, bool bit7) {
    WriteByte(
        static_cast<uint8_t>(bit0 | bit1 << 1 | bit2 << 2 | bit3 << 3 | bit4 << 4 | bit5 << 5 | bit6 << 6 | bit7 << 7));
}

bool FromToByte::ReadBit() {
    if (bytesLeft() == 0 || _bitOffset == kBitsPerByte) _failed = true;
    return !_failed && (_buffer[_byteOffset] >> _bitOffset++ & 1) != 0;
}

void FromToByte::ReadByteBitEnd() {
    Take(EncodedByteSize);
}

int FromToByte::ReadArrayLength(int minElementSize) {
    const int length = ReadInt();
    if (length < 0 || int64_t{length} * minElementSize > bytesLeft()) _failed = true;
    return _failed ? 0 : length;
}

void FromToByte::WriteFloatArray(std::span<const float> arr) {
    WriteArrayLength(arr);
    for (float value : arr) WriteFloat(value);
}

std::vector<float> FromToByte::ReadFloatArray() {
    std::vector<float> arr(ReadArrayLength(EncodedFloatSize));
    for (float& value : arr) value = ReadFloat();
    return arr;
}

int FromToByte::GetEncodedFloatArraySize(std::span<const float> arr) {
    return EncodedArrayLengthSize + EncodedFloatSize * static_cast<int>(arr.size());
}

void FromToByte::WriteByteArray(std::span<const uint8_t> arr) {
    WriteArrayLength(arr);
    const std::span<uint8_t> bytes = Take(arr.size());
    if (!_failed) std::ranges::copy(arr, bytes.begin());
}

std::vector<uint8_t> FromToByte::ReadByteArray() {
    const std::span<uint8_t> bytes = Take(ReadArrayLength());
    return {bytes.begin(), bytes.end()};
}

int FromToByte::GetEncodedByteArrSize(std::span<const uint8_t> arr) {
    return EncodedArrayLengthSize + static_cast<int>(arr.size());
}

int FromToByte::ReadId(size_t poolSize) {
    const int id = ReadInt();
    if (id == NullId || (id > 0 && static_cast<size_t>(id) < poolSize)) return id;
    Log::Warning("id < 0 || pool.Length <= id");
    return NullId;
}

void FromToByte::WriteTransformId(Node* tr, ClassToId<Node>& objToId) {
    WriteClassId(tr, objToId);
}

Handle<Node> FromToByte::ReadTransform(const Nodes& objs) {
    return ReadClass(objs);
}

void FromToByte::WriteTransformIdArray(const Nodes& arr, ClassToId<Node>& objToId) {
    WriteClassIdArray(arr, objToId);
}

FromToByte::Nodes FromToByte::ReadTransformArray(const Nodes& pool) {
    return ReadClassArray(pool);
}

void FromToByte::WriteTransformIdAndEmptyOut(Handle<Node>& tr, ClassToId<Node>& objToId) {
    const int id = objToId.GetId(tr);
    WriteInt(id);
    if (id != NullId) tr = nullptr;
}

void FromToByte::ReadTransform(Handle<Node>& tr, const Nodes& pool) {
    if (const Handle<Node> node = ReadClass(pool)) tr = node;
}

void FromToByte::WriteGameObjectIdAndEmptyOut(Handle<Node>& go, ClassToId<Node>& objToId) {
    WriteTransformIdAndEmptyOut(go, objToId);
}

void FromToByte::ReadGameObject(Handle<Node>& go, const Nodes& pool) {
    ReadTransform(go, pool);
}

}  // namespace Ostrevan::inline Tool
