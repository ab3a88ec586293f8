#pragma once
// A table record that fills itself from the table file, field after field in its fixed order.

class ByteArray;

class IByteVo {
 public:
  virtual ~IByteVo() = default;
  virtual void fromData(ByteArray& bytes) = 0;

 protected:
  IByteVo() = default;
  IByteVo(const IByteVo&) = default;
  IByteVo(IByteVo&&) = default;
  IByteVo& operator=(const IByteVo&) = default;
  IByteVo& operator=(IByteVo&&) = default;
};
