#pragma once
// The card software's manager library: its one entry, the two functions
// detection calls, and the device description record it fills.

#include <cstddef>
#include <cstdint>

// The Windows API's calling convention on 32-bit Windows; elsewhere there is
// only one.
#if defined(_WIN32) && !defined(_WIN64)
#define AWE_CALL __stdcall
#else
#define AWE_CALL
#endif

inline constexpr const char* AweManagerLibrary = "AWEMAN32.DLL";
inline constexpr const char* AweManagerEntryName = "AWEManager";

enum AweFunction : std::uint32_t {
  amGetDeviceCount = 104,  // param1: address of the 16-bit device count
  amGetDeviceInfo = 106,   // param1: device index from 0; param2: address of a TAweDeviceInfo
};

// The entry takes 0, a function code and two parameters, and answers 0 for
// success. The parameters carry addresses, so they are as wide as an
// address: on 32-bit Windows that is the library's four 32-bit arguments
// exactly; on a 64-bit system a 32-bit parameter could not hold one.
using AweManagerEntry = std::uint32_t(AWE_CALL*)(std::uint32_t reserved, std::uint32_t function,
                                                 std::uintptr_t param1, std::uintptr_t param2);
static_assert(sizeof(std::uintptr_t) >= sizeof(void*), "a parameter must hold an address");
static_assert(sizeof(void*) != 4 || sizeof(std::uintptr_t) == 4, "32-bit systems pass four 32-bit arguments");

// 330 bytes, laid out as the library expects; integers little-endian, text
// single-byte and NUL-terminated unless it fills its field.
struct TAweDeviceInfo {
  std::uint8_t Size[2];
  std::uint8_t Reserved1[24];
  char DeviceName[32];
  std::uint8_t Reserved2[16];
  char RegKey[256];
};
static_assert(sizeof(TAweDeviceInfo) == 330);
static_assert(alignof(TAweDeviceInfo) == 1);
static_assert(offsetof(TAweDeviceInfo, Size) == 0);
static_assert(offsetof(TAweDeviceInfo, DeviceName) == 26);
static_assert(offsetof(TAweDeviceInfo, RegKey) == 74);

inline constexpr std::uint16_t AweDeviceInfoSize = 330;

inline void SetRecordSize(TAweDeviceInfo& info, std::uint16_t size) {
  info.Size[0] = static_cast<std::uint8_t>(size & 0xFF);
  info.Size[1] = static_cast<std::uint8_t>(size >> 8);
}

inline std::uint16_t RecordSize(const TAweDeviceInfo& info) {
  return static_cast<std::uint16_t>(info.Size[0] | info.Size[1] << 8);
}
