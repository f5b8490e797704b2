/*
 * Turns a Qt key and its modifiers into a Windows virtual-key code and a modifier mask. Keypad
 * keys are tried first, then the contiguous ranges for letters, digits and function keys, then
 * tables for layout-independent keys, Shift characters and AltGr characters of a Swedish layout.
 * The first match decides, so a key found in Fasta never reaches the Shift or AltGr tables. The
 * Shift and AltGr tables also set the mask, because Qt reports the character typed rather than the
 * key. On Windows an event's native code is used as it stands when it has one.
 */
#include "platform/qt/keys.h"

namespace platform {
namespace {

// Windows virtual-key codes of a Swedish keyboard.
enum : int {
    VK_BACK = 8, VK_TAB = 9, VK_CLEAR = 12, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
    VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
    VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46, VK_LWIN = 91, VK_APPS = 93, VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111,
    VK_F1 = 112, VK_NUMLOCK = 144, VK_SCROLL = 145,
    VK_OEM_1 = 186,       // ¨ ^ ~
    VK_OEM_PLUS = 187,    // + ? \ (AltGr)
    VK_OEM_COMMA = 188,   // , ;
    VK_OEM_MINUS = 189,   // - _
    VK_OEM_PERIOD = 190,  // . :
    VK_OEM_2 = 191,       // ' *
    VK_OEM_3 = 192,       // Ö
    VK_OEM_4 = 219,       // ´ `
    VK_OEM_5 = 220,       // § ½
    VK_OEM_6 = 221,       // Å
    VK_OEM_7 = 222,       // Ä
    VK_OEM_102 = 226,     // < > |
};

// Bits of Windowstangent::Shift; Ctrl and Alt set together is how AltGr is reported.
constexpr int Mask_shift = 1, Mask_ctrl = 2, Mask_alt = 4;

// One table entry: a Qt key code and the Windows code it maps to.
struct Tecken {
    int qt;
    int vk;
};

// Characters typed with Shift on the main row of a Swedish keyboard: the code is
// that of the key they stand on.
constexpr Tecken Med_shift[] = {
    {Qt::Key_Exclam, '1'},      {Qt::Key_QuoteDbl, '2'},   {Qt::Key_NumberSign, '3'},
    {Qt::Key_currency, '4'},    {Qt::Key_Percent, '5'},    {Qt::Key_Ampersand, '6'},
    {Qt::Key_Slash, '7'},       {Qt::Key_ParenLeft, '8'},  {Qt::Key_ParenRight, '9'},
    {Qt::Key_Equal, '0'},       {Qt::Key_Question, VK_OEM_PLUS}, {Qt::Key_Semicolon, VK_OEM_COMMA},
    {Qt::Key_Colon, VK_OEM_PERIOD}, {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Asterisk, VK_OEM_2},
    {Qt::Key_onehalf, VK_OEM_5}, {Qt::Key_Greater, VK_OEM_102}, {Qt::Key_Dead_Grave, VK_OEM_4},
    {Qt::Key_QuoteLeft, VK_OEM_4}, {Qt::Key_Dead_Circumflex, VK_OEM_1}, {Qt::Key_AsciiCircum, VK_OEM_1},
};

// Characters typed with AltGr, which Windows reports as Ctrl + Alt.
constexpr Tecken Med_altgr[] = {
    {Qt::Key_At, '2'},           {Qt::Key_sterling, '3'},    {Qt::Key_Dollar, '4'},
    {Qt::Key_BraceLeft, '7'},    {Qt::Key_BracketLeft, '8'}, {Qt::Key_BracketRight, '9'},
    {Qt::Key_BraceRight, '0'},   {Qt::Key_Backslash, VK_OEM_PLUS}, {Qt::Key_Bar, VK_OEM_102},
    {Qt::Key_Dead_Tilde, VK_OEM_1}, {Qt::Key_AsciiTilde, VK_OEM_1}, {Qt::Key_mu, 'M'},
    {0x20AC, 'E'},  // the euro sign
};

// Keys whose code does not depend on the layout, and the unshifted characters.
constexpr Tecken Fasta[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},     {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Meta, VK_LWIN},        {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},       {Qt::Key_NumLock, VK_NUMLOCK},  {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Aring, VK_OEM_6},     {Qt::Key_Adiaeresis, VK_OEM_7}, {Qt::Key_Odiaeresis, VK_OEM_3},
    {Qt::Key_Plus, VK_OEM_PLUS},   {Qt::Key_Comma, VK_OEM_COMMA},  {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Apostrophe, VK_OEM_2}, {Qt::Key_section, VK_OEM_5},
    {Qt::Key_Less, VK_OEM_102},    {Qt::Key_Dead_Acute, VK_OEM_4}, {Qt::Key_acute, VK_OEM_4},
    {Qt::Key_Dead_Diaeresis, VK_OEM_1}, {Qt::Key_diaeresis, VK_OEM_1},
};

// The numeric pad's own keys (with Num Lock off its digit keys arrive as the
// arrows, Home, End and so on, which keep their codes).
constexpr Tecken Tangentbord_siffror[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},         {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL},    {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},      {Qt::Key_Return, VK_RETURN},
};

// Linear search in which the first entry with the Qt key wins; none when the key is not in the
// table.
template <std::size_t N>
std::optional<int> slå_upp(const Tecken (&tabell)[N], int qt) {
    for (const Tecken& t : tabell)
        if (t.qt == qt) return t.vk;
    return std::nullopt;
}

}  // namespace

std::optional<Windowstangent> windowstangent(int qt, Qt::KeyboardModifiers mod) {
    int mask = 0;
    if (mod & Qt::ShiftModifier) mask |= Mask_shift;
    if (mod & Qt::ControlModifier) mask |= Mask_ctrl;
    if (mod & Qt::AltModifier) mask |= Mask_alt;
    // Qt gives keys such as '*', '+' and '-' the same code on the pad as on the main row, so only
    // this flag sends them to the pad's own codes.
    const bool tangentbord = mod & Qt::KeypadModifier;

    std::optional<int> vk;
    if (tangentbord) {
        // Qt's digit keys are contiguous, so Key_7 on the pad gives VK_NUMPAD0 + 7 = 103.
        if (qt >= Qt::Key_0 && qt <= Qt::Key_9) vk = VK_NUMPAD0 + (qt - Qt::Key_0);
        else vk = slå_upp(Tangentbord_siffror, qt);
    }
    // Also reached for a pad key that is not among the pad's own codes, which is then looked up as
    // a main key.
    if (!vk) {
        // Windows uses the ASCII capitals, digits and a contiguous F-key run as codes: Key_C gives
        // 'A' + 2 = 67, and F5 gives VK_F1 + 4 = 116.
        if (qt >= Qt::Key_A && qt <= Qt::Key_Z) vk = 'A' + (qt - Qt::Key_A);
        else if (qt >= Qt::Key_0 && qt <= Qt::Key_9) vk = '0' + (qt - Qt::Key_0);
        else if (qt >= Qt::Key_F1 && qt <= Qt::Key_F24) vk = VK_F1 + (qt - Qt::Key_F1);
        else if ((vk = slå_upp(Fasta, qt))) {
        } else if ((vk = slå_upp(Med_shift, qt))) {
            // A shifted character is its key with Shift, also where the
            // system reports no Shift for it.
            mask |= Mask_shift;
        } else if ((vk = slå_upp(Med_altgr, qt))) {
            // AltGr replaces the Ctrl and Alt the system reported with both set and keeps only
            // Shift: '@' with no modifiers gives code '2' and mask 2 | 4 = 6.
            mask = (mask & Mask_shift) | Mask_ctrl | Mask_alt;
        }
    }
    // A key found in no range or table has no code.
    if (!vk) return std::nullopt;
    // Every code fits in int16: the tables reach at most 226 and F24 gives 135.
    return Windowstangent{static_cast<std::int16_t>(*vk), static_cast<std::int16_t>(mask)};
}

std::optional<Windowstangent> windowstangent(const QKeyEvent& e) {
#ifdef Q_OS_WIN
    // A zero native code falls back to the layout tables below.
    if (e.nativeVirtualKey() != 0) {
        int mask = 0;
        if (e.modifiers() & Qt::ShiftModifier) mask |= Mask_shift;
        if (e.modifiers() & Qt::ControlModifier) mask |= Mask_ctrl;
        if (e.modifiers() & Qt::AltModifier) mask |= Mask_alt;
        return Windowstangent{static_cast<std::int16_t>(e.nativeVirtualKey()), static_cast<std::int16_t>(mask)};
    }
#endif
    return windowstangent(e.key(), e.modifiers());
}

}  // namespace platform
