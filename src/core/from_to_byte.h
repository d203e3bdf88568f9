#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/class_to_id.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::inline Tool {

// Writes and reads little-endian records in a buffer of fixed size. A record has no header and no tags: its reader
// mirrors its writer, and the writer works out the exact size first.
//
// Records also arrive from other players, so nothing is trusted. A read or write that does not fit, or an array
// length that the bytes left cannot hold, marks the codec failed; from then on reads give zeros and empty arrays.
class FromToByte {
public:
    static constexpr int EncodedLongSize = 8;
    static constexpr int EncodedIntSize = 4;
    static constexpr int EncodedArrayLengthSize = 4;
    static constexpr int EncodedFloatSize = 4;
    static constexpr int EncodedVector3Size = 12;
    static constexpr int EncodedByteSize = 1;
    static constexpr int EncodedClassIdSize = 4;
    static constexpr int FloatPrec = 10000;
    static constexpr float RevFloatPrec = 0.0001f;
    static constexpr int NullId = 0;

    using Nodes = std::vector<Handle<Node>>;

    FromToByte() = default;
    explicit FromToByte(int byteCount);
    explicit FromToByte(std::vector<uint8_t> buffer) : _buffer(std::move(buffer)) {}
    explicit FromToByte(std::string_view str) { Set(str); }
    static FromToByte MakeNullData() { return {}; }

    // The text form is Base64. Text that is not leaves the codec without data.
    void Set(std::string_view str);
    std::string ToStr() const;
    void Rewind();
    bool HasData() const { return !_buffer.empty(); }
    bool failed() const { return _failed; }
    int bytesLeft() const { return static_cast<int>(_buffer.size()) - _byteOffset; }
    const std::vector<uint8_t>& buffer() const { return _buffer; }

    void WriteLong(int64_t value);
    int64_t ReadLong();
    void WriteInt(int value);
    int ReadInt();
    void WriteByte(uint8_t value);
    uint8_t ReadByte();
    // Floats travel as fixed point, in steps of 1/5000 when positive and 1/10000 when negative.
    void WriteFloat(float value);
    float ReadFloat();
    void WriteVector3(const Vec3& vec);
    Vec3 ReadVector3();

    // Read with up to eight ReadBit calls and then, always, one ReadByteBitEnd.
    void WriteBits(bool bit0, bool bit1 = false, bool bit2 = false, bool bit3 = false, bool bit4 = false,
                   bool bit5 = false, bool bit6 = false, bool bit7 = false);
    bool ReadBit();
    void ReadByteBitEnd();

    template <class Array>
    void WriteArrayLength(const Array& arr) {
        WriteInt(static_cast<int>(arr.size()));
    }
    // `minElementSize` is the fewest bytes that one element takes.
    int ReadArrayLength(int minElementSize = 1);

    void WriteFloatArray(std::span<const float> arr);
    std::vector<float> ReadFloatArray();
    static int GetEncodedFloatArraySize(std::span<const float> arr);
    void WriteByteArray(std::span<const uint8_t> arr);
    std::vector<uint8_t> ReadByteArray();
    static int GetEncodedByteArrSize(std::span<const uint8_t> arr);

    // Objects travel as ids. A reader's `pool` is the writer's ClassToId::ToArray, as pointers or as handles.
    template <class T>
    void WriteClassId(std::type_identity_t<T>* t, ClassToId<T>& classToId) {
        WriteInt(classToId.GetId(t));
    }
    template <class Reference>
    Reference ReadClass(const std::vector<Reference>& pool) {
        const int id = ReadId(pool.size());
        return id == NullId ? Reference{} : pool[id];
    }
    template <class Array, class T>
    void WriteClassIdArray(const Array& arr, ClassToId<T>& classToId) {
        WriteArrayLength(arr);
        for (const auto& element : arr) WriteClassId(element, classToId);
    }
    template <class Reference>
    std::vector<Reference> ReadClassArray(const std::vector<Reference>& pool) {
        std::vector<Reference> arr(ReadArrayLength(EncodedClassIdSize));
        for (Reference& element : arr) element = ReadClass(pool);
        return arr;
    }
    template <class Array>
    static int GetEncodedClassIdArraySize(const Array& arr) {
        return EncodedArrayLengthSize + EncodedClassIdSize * static_cast<int>(arr.size());
    }

    void WriteTransformId(Node* tr, ClassToId<Node>& objToId);
    Handle<Node> ReadTransform(const Nodes& objs);
    void WriteTransformIdArray(const Nodes& arr, ClassToId<Node>& objToId);
    Nodes ReadTransformArray(const Nodes& pool);
    // Clears the caller's reference once the record holds it; the matching read fills it in only if it resolves.
    void WriteTransformIdAndEmptyOut(Handle<Node>& tr, ClassToId<Node>& objToId);
    void ReadTransform(Handle<Node>& tr, const Nodes& pool);
    void WriteGameObjectIdAndEmptyOut(Handle<Node>& go, ClassToId<Node>& objToId);
    void ReadGameObject(Handle<Node>& go, const Nodes& pool);

private:
    static int Ftoi(float value);
    static float Itof(int value);

    // Steps over the next `count` bytes and returns them; nothing, and the codec fails, when they are not there.
    std::span<uint8_t> Take(size_t count);
    void WriteUnsigned(uint64_t value, int size);
    uint64_t ReadUnsigned(int size);
    int ReadId(size_t poolSize);

    std::vector<uint8_t> _buffer;
    int _byteOffset = 0;
    int _bitOffset = 0;
    bool _failed = false;
};

}  // namespace Ostrevan::inline Tool
