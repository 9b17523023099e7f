/*
 * Translates a stored key and its modifiers into the numbers an X key grab takes, and a press's
 * state back into comparable modifiers. keysymForHidUsage and modifierMask each give nothing when
 * X has no counterpart, and the caller then cannot grab the binding. maskWithLockVariants and
 * pressedModifiers belong together: the first spells out the lock states that the second leaves in
 * the mask.
 */
#include "desktop/hotkey_combination.h"

#include "common/keyboard_key.h"

#include <X11/keysym.h>
#include <utility>

namespace nelmo {

namespace {

// The bits follow the X protocol's order: Shift, Lock, Control, then Mod1 to Mod5. Alt on Mod1,
// Num Lock on Mod2 and Super on Mod4 is the customary layout, assumed here and not asked of the
// server.
constexpr std::uint16_t kShift = 1 << 0;
constexpr std::uint16_t kLock = 1 << 1;
constexpr std::uint16_t kControl = 1 << 2;
constexpr std::uint16_t kMod1 = 1 << 3;
constexpr std::uint16_t kNumLock = 1 << 4;
constexpr std::uint16_t kMod4 = 1 << 6;

// Usage ids of the keyboard page that are not letters, digits or F1-F12.
constexpr std::pair<int, KeySym> kNamedKeys[] = {
    {0x28, XK_Return},       {0x29, XK_Escape},      {0x2A, XK_BackSpace},   {0x2B, XK_Tab},
    {0x2C, XK_space},        {0x2D, XK_minus},       {0x2E, XK_equal},       {0x2F, XK_bracketleft},
    {0x30, XK_bracketright}, {0x31, XK_backslash},   {0x33, XK_semicolon},   {0x34, XK_apostrophe},
    {0x35, XK_grave},        {0x36, XK_comma},       {0x37, XK_period},      {0x38, XK_slash},
    {0x39, XK_Caps_Lock},    {0x46, XK_Print},       {0x47, XK_Scroll_Lock}, {0x48, XK_Pause},
    {0x49, XK_Insert},       {0x4A, XK_Home},        {0x4B, XK_Prior},       {0x4C, XK_Delete},
    {0x4D, XK_End},          {0x4E, XK_Next},        {0x4F, XK_Right},       {0x50, XK_Left},
    {0x51, XK_Down},         {0x52, XK_Up},          {0x53, XK_Num_Lock},    {0x54, XK_KP_Divide},
    {0x55, XK_KP_Multiply},  {0x56, XK_KP_Subtract}, {0x57, XK_KP_Add},      {0x58, XK_KP_Enter},
    {0x59, XK_KP_1},         {0x5A, XK_KP_2},        {0x5B, XK_KP_3},        {0x5C, XK_KP_4},
    {0x5D, XK_KP_5},         {0x5E, XK_KP_6},        {0x5F, XK_KP_7},        {0x60, XK_KP_8},
    {0x61, XK_KP_9},         {0x62, XK_KP_0},        {0x63, XK_KP_Decimal},  {0x67, XK_KP_Equal},
    {0xE0, XK_Control_L},    {0xE1, XK_Shift_L},     {0xE2, XK_Alt_L},       {0xE3, XK_Super_L},
    {0xE4, XK_Control_R},    {0xE5, XK_Shift_R},     {0xE6, XK_Alt_R},       {0xE7, XK_Super_R},
};

} // namespace

std::optional<KeySym> keysymForHidUsage(int hidUsage) {
    if ((hidUsage & ~0xFFFF) != keyboardPage) {
        return std::nullopt;
    }
    const int usage = hidUsage & 0xFFFF;
    // Both sides run in alphabetical order, so the offset carries over: 0x06 is 2 past the start
    // and gives XK_c. The keysyms are the lower-case ones.
    if (usage >= 0x04 && usage <= 0x1D) {
        return XK_a + KeySym(usage - 0x04);
    }
    if (usage >= 0x1E && usage <= 0x26) {
        return XK_1 + KeySym(usage - 0x1E);
    }
    // HID places 0 after 9, while X places it before 1, so it falls outside the range above.
    if (usage == 0x27) {
        return XK_0;
    }
    if (usage >= 0x3A && usage <= 0x45) {
        return XK_F1 + KeySym(usage - 0x3A);
    }
    for (const auto& [code, keysym] : kNamedKeys) {
        if (code == usage) {
            return keysym;
        }
    }
    return std::nullopt;
}

// An empty set gives the mask 0, a valid grab without modifiers, which is not the same as no
// result.
std::optional<std::uint16_t> modifierMask(const OrderedSet<KeyboardModifier>& modifiers) {
    std::uint16_t mask = 0;
    for (const KeyboardModifier modifier : modifiers) {
        switch (modifier) {
        case KeyboardModifier::alt:
            mask |= kMod1;
            break;
        case KeyboardModifier::capsLock:
            mask |= kLock;
            break;
        case KeyboardModifier::control:
            mask |= kControl;
            break;
        case KeyboardModifier::meta:
            mask |= kMod4;
            break;
        case KeyboardModifier::shift:
            mask |= kShift;
            break;
        case KeyboardModifier::fn:
            // The function key never reaches X as a modifier.
            return std::nullopt;
        }
    }
    return mask;
}

QList<std::uint16_t> maskWithLockVariants(std::uint16_t mask) {
    QList<std::uint16_t> variants;
    // Control alone (4) becomes 4, 6, 20 and 22. A mask that already has Caps Lock (2) yields 2
    // and 18 only, as the repeats are dropped.
    for (const std::uint16_t locks : {std::uint16_t(0), kLock, kNumLock, std::uint16_t(kLock | kNumLock)}) {
        const std::uint16_t variant = mask | locks;
        if (!variants.contains(variant)) {
            variants.append(variant);
        }
    }
    return variants;
}

std::uint16_t pressedModifiers(std::uint16_t state) {
    // The low eight bits are the modifiers and the mouse buttons start at bit 8: with the first
    // button held, 0x0114 becomes 0x14, Control with Num Lock.
    return state & 0xFF;
}

} // namespace nelmo
