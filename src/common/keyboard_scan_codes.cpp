/*
 * Translates Linux input codes and X11 keycodes into the USB HID usages that keyLabel takes. An
 * X11 keycode is first shifted to its input code, so both kinds share one lookup. The hash behind
 * it is built from the constant table at the first call and only read afterwards.
 */
#include "common/keyboard_scan_codes.h"

#include "common/keyboard_key.h"

#include <QHash>

namespace nelmo {

namespace {

// X11 keycodes on Linux are the kernel's codes plus 8: keycode 38 is input code 30, usage 0x04,
// the A key.
constexpr unsigned x11KeycodeOffset = 8;

// Kernel input code -> HID usage id of the keyboard page, in the kernel's order.
constexpr std::pair<int, int> kEvdevToHid[] = {
    {1, 0x29},   {2, 0x1E},   {3, 0x1F},   {4, 0x20},   {5, 0x21},   {6, 0x22},   {7, 0x23},   {8, 0x24},
    {9, 0x25},   {10, 0x26},  {11, 0x27},  {12, 0x2D},  {13, 0x2E},  {14, 0x2A},  {15, 0x2B},  {16, 0x14},
    {17, 0x1A},  {18, 0x08},  {19, 0x15},  {20, 0x17},  {21, 0x1C},  {22, 0x18},  {23, 0x0C},  {24, 0x12},
    {25, 0x13},  {26, 0x2F},  {27, 0x30},  {28, 0x28},  {29, 0xE0},  {30, 0x04},  {31, 0x16},  {32, 0x07},
    {33, 0x09},  {34, 0x0A},  {35, 0x0B},  {36, 0x0D},  {37, 0x0E},  {38, 0x0F},  {39, 0x33},  {40, 0x34},
    {41, 0x35},  {42, 0xE1},  {43, 0x31},  {44, 0x1D},  {45, 0x1B},  {46, 0x06},  {47, 0x19},  {48, 0x05},
    {49, 0x11},  {50, 0x10},  {51, 0x36},  {52, 0x37},  {53, 0x38},  {54, 0xE5},  {55, 0x55},  {56, 0xE2},
    {57, 0x2C},  {58, 0x39},  {59, 0x3A},  {60, 0x3B},  {61, 0x3C},  {62, 0x3D},  {63, 0x3E},  {64, 0x3F},
    {65, 0x40},  {66, 0x41},  {67, 0x42},  {68, 0x43},  {69, 0x53},  {70, 0x47},  {71, 0x5F},  {72, 0x60},
    {73, 0x61},  {74, 0x56},  {75, 0x5C},  {76, 0x5D},  {77, 0x5E},  {78, 0x57},  {79, 0x59},  {80, 0x5A},
    {81, 0x5B},  {82, 0x62},  {83, 0x63},  {87, 0x44},  {88, 0x45},  {96, 0x58},  {97, 0xE4},  {98, 0x54},
    {99, 0x46},  {100, 0xE6}, {102, 0x4A}, {103, 0x52}, {104, 0x4B}, {105, 0x50}, {106, 0x4F}, {107, 0x4D},
    {108, 0x51}, {109, 0x4E}, {110, 0x49}, {111, 0x4C}, {117, 0x67}, {119, 0x48}, {125, 0xE3}, {126, 0xE7},
};
// The kernel's KEY_FN, which reaches user space on the few keyboards that report it at all.
constexpr int kEvdevFn = 0x1D0;

QHash<int, int> evdevTable() {
    QHash<int, int> table;
    for (const auto& [code, usage] : kEvdevToHid) {
        // The table holds bare usage ids, so the page is added here: 30 maps to 0x00070004.
        table.insert(code, keyboardPage | usage);
    }
    // Fn is inserted apart because its usage must not receive the keyboard page.
    table.insert(kEvdevFn, fnKeyUsage);
    return table;
}

} // namespace

std::optional<int> hidUsageOfEvdevCode(int code) {
    static const QHash<int, int> table = evdevTable();
    const auto found = table.constFind(code);
    // A code without an entry, such as 84, gives no value rather than a default usage of 0.
    return found == table.cend() ? std::nullopt : std::optional(*found);
}

std::optional<int> hidUsageOfX11Keycode(unsigned keycode) {
    // The subtraction below is unsigned, so a keycode under 8 would wrap round to a huge number.
    if (keycode < x11KeycodeOffset) {
        return std::nullopt;
    }
    return hidUsageOfEvdevCode(int(keycode - x11KeycodeOffset));
}

} // namespace nelmo
