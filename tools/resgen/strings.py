"""The string table "MultiLanguage.plist": a dictionary from English key to 11 strings, one per language id.

    plistlib.dump(string_table(["Pause", "Level Failed"]), f)

Entry 10 is the English text (the key itself); entries 0..9 are the key tagged with the language's
code ("[fr] Pause"), so a wrong index shows at once on screen.
"""

# Language ids 0..10 and their two-letter codes.
LANGUAGE_CODES = ["zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"]
ENGLISH = 10


def string_table(keys):
    return {key: [key if i == ENGLISH else f"[{code}] {key}" for i, code in enumerate(LANGUAGE_CODES)]
            for key in keys}
