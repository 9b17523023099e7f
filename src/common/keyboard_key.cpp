/*
 * Turns USB HID usages into short labels through one hash, built at the first lookup and only read
 * afterwards. Runs of consecutive usages are filled by loops and the remaining keys from a table.
 */
#include "common/keyboard_key.h"

#include <QHash>

namespace nelmo {

namespace {

QHash<int, QString> knownKeyLabels() {
    QHash<int, QString> labels;
    for (int i = 0; i < 26; ++i) {
        labels.insert(keyboardPage | (0x04 + i), QString(QChar(u'A' + i)));
    }
    // The digits "1" to "9" take 0x1E to 0x26; zero follows nine in the HID order, hence its
    // separate entry.
    for (int i = 0; i < 9; ++i) {
        labels.insert(keyboardPage | (0x1E + i), QString::number(i + 1));
    }
    labels.insert(keyboardPage | 0x27, QStringLiteral("0"));
    for (int i = 0; i < 12; ++i) {
        labels.insert(keyboardPage | (0x3A + i), QStringLiteral("F%1").arg(i + 1));
    }
    // These are bare usage ids; the loop below adds the keyboard page. Left and right modifiers
    // share a label: 0xE0 and 0xE4 both give "CTRL".
    const std::initializer_list<std::pair<int, const char16_t*>> others{
        {0x28, u"ENTER"}, {0x29, u"ESCAPE"},   {0x2A, u"BACKSPACE"}, {0x2B, u"TAB"},    {0x2C, u"SPACE"},
        {0x2D, u"-"},     {0x2E, u"="},        {0x2F, u"["},         {0x30, u"]"},      {0x31, u"\\"},
        {0x33, u";"},     {0x34, u"\""},       {0x35, u"`"},         {0x36, u","},      {0x37, u"."},
        {0x38, u"/"},     {0x39, u"CAPSLOCK"}, {0x4A, u"HOME"},      {0x4B, u"PAGEUP"}, {0x4C, u"DELETE"},
        {0x4D, u"END"},   {0x4E, u"PAGEDOWN"}, {0x4F, u"→"},         {0x50, u"←"},      {0x51, u"↓"},
        {0x52, u"↑"},     {0xE0, u"CTRL"},     {0xE1, u"SHIFT"},     {0xE2, u"ALT"},    {0xE3, u"WIN"},
        {0xE4, u"CTRL"},  {0xE5, u"SHIFT"},    {0xE6, u"ALT"},       {0xE7, u"WIN"}};
    for (const auto& [usage, label] : others) {
        labels.insert(keyboardPage | usage, QString::fromUtf16(label));
    }
    labels.insert(fnKeyUsage, QStringLiteral("FN"));
    return labels;
}

} // namespace

QString keyLabel(int usbHidUsage) {
    // Initialisation of a local static is thread-safe, so concurrent first calls build the table
    // once.
    static const QHash<int, QString> labels = knownKeyLabels();
    return labels.value(usbHidUsage, QStringLiteral("Unknown"));
}

} // namespace nelmo
