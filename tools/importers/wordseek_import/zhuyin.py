"""Numbered pinyin (CC-CEDICT's 'hao3', 'lu:e4') written as Zhuyin (ㄏㄠˇ)."""
from __future__ import annotations

INITIALS = {
    "b": "ㄅ", "p": "ㄆ", "m": "ㄇ", "f": "ㄈ", "d": "ㄉ", "t": "ㄊ", "n": "ㄋ", "l": "ㄌ",
    "g": "ㄍ", "k": "ㄎ", "h": "ㄏ", "j": "ㄐ", "q": "ㄑ", "x": "ㄒ", "zh": "ㄓ", "ch": "ㄔ",
    "sh": "ㄕ", "r": "ㄖ", "z": "ㄗ", "c": "ㄘ", "s": "ㄙ",
}
FINALS = {
    "a": "ㄚ", "o": "ㄛ", "e": "ㄜ", "ê": "ㄝ", "ai": "ㄞ", "ei": "ㄟ", "ao": "ㄠ", "ou": "ㄡ",
    "an": "ㄢ", "en": "ㄣ", "ang": "ㄤ", "eng": "ㄥ", "er": "ㄦ", "ong": "ㄨㄥ",
    "i": "ㄧ", "ia": "ㄧㄚ", "io": "ㄧㄛ", "ie": "ㄧㄝ", "iai": "ㄧㄞ", "iao": "ㄧㄠ",
    "iu": "ㄧㄡ", "ian": "ㄧㄢ", "in": "ㄧㄣ", "iang": "ㄧㄤ", "ing": "ㄧㄥ", "iong": "ㄩㄥ",
    "u": "ㄨ", "ua": "ㄨㄚ", "uo": "ㄨㄛ", "uai": "ㄨㄞ", "ui": "ㄨㄟ", "uan": "ㄨㄢ",
    "un": "ㄨㄣ", "uang": "ㄨㄤ", "ueng": "ㄨㄥ",
    "ü": "ㄩ", "üe": "ㄩㄝ", "üan": "ㄩㄢ", "ün": "ㄩㄣ",
}
# Syllables spelled with y- and w- (no initial consonant).
Y_W = {
    "yi": "ㄧ", "ya": "ㄧㄚ", "yo": "ㄧㄛ", "ye": "ㄧㄝ", "yai": "ㄧㄞ", "yao": "ㄧㄠ",
    "you": "ㄧㄡ", "yan": "ㄧㄢ", "yin": "ㄧㄣ", "yang": "ㄧㄤ", "ying": "ㄧㄥ", "yong": "ㄩㄥ",
    "yu": "ㄩ", "yue": "ㄩㄝ", "yuan": "ㄩㄢ", "yun": "ㄩㄣ",
    "wu": "ㄨ", "wa": "ㄨㄚ", "wo": "ㄨㄛ", "wai": "ㄨㄞ", "wei": "ㄨㄟ", "wan": "ㄨㄢ",
    "wen": "ㄨㄣ", "wang": "ㄨㄤ", "weng": "ㄨㄥ",
}
# Interjections and the retroflex suffix. (ng and hng need ㄫ, which Big5
# lacks; they stay in pinyin.)
SPECIAL = {"m": "ㄇ", "n": "ㄋ", "hm": "ㄏㄇ", "r": "ㄦ", "er": "ㄦ"}
# zhi, chi, shi, ri, zi, ci, si: the initial alone.
BARE_I = {"zh", "ch", "sh", "r", "z", "c", "s"}
TONES = {"1": "", "2": "ˊ", "3": "ˇ", "4": "ˋ", "5": ""}


def syllable(text: str) -> str | None:
    """Zhuyin of one numbered-pinyin syllable, or None when it is not one
    (CC-CEDICT numbers every syllable; a piece without a tone digit is a
    Latin letter or punctuation)."""
    tone = text[-1:]
    if tone not in TONES:
        return None
    body = text[:-1].lower().replace("u:", "ü").replace("v", "ü")
    zhuyin = _body(body)
    if zhuyin is None:
        return None
    if tone == "5":
        return "˙" + zhuyin
    return zhuyin + TONES.get(tone, "")


def _body(body: str) -> str | None:
    if body in Y_W:
        return Y_W[body]
    if body in FINALS:
        return FINALS[body]
    for length in (2, 1):
        initial, final = body[:length], body[length:]
        if initial not in INITIALS or not final:
            continue
        if final == "i" and initial in BARE_I:
            return INITIALS[initial]
        if initial in ("j", "q", "x") and final.startswith("u"):
            final = "ü" + final[1:]  # ju, que, xuan are written with u for ü
        if final in FINALS:
            return INITIALS[initial] + FINALS[final]
    return SPECIAL.get(body)


def to_zhuyin(pinyin: str) -> str:
    """Zhuyin of a space-separated numbered-pinyin string. Pieces that are not
    syllables (Latin letters, punctuation) are kept as they are."""
    out = []
    for piece in pinyin.split():
        z = syllable(piece)
        out.append(z if z is not None else piece)
    return " ".join(out)
