# The harness of the file managers' entry tests (check_file_manager_entries.py): the files
# under test, a folder of the test's own for everything they write, the stand-in talvex that
# records its arguments, the selection, and the ways file managers start an entry's command.
# Importing it sets all of that up, the environment first: GIO reads the data folders when it
# is first used.
import os
import sys
import tempfile

if len(sys.argv) == 4 and sys.argv[1] == "--installed":
    # The files as an install under this prefix holds them (the package test's /usr).
    share = os.path.join(sys.argv[2], "share")
    mode = sys.argv[3]
    FILES = {
        "mime": os.path.join(share, "mime", "packages", "org.talvex.Talvex.xml"),
        "entry": os.path.join(share, "applications", "org.talvex.Talvex.desktop"),
        "nautilus": os.path.join(share, "nautilus-python", "extensions", "talvex_checksums.py"),
        "nemo": os.path.join(share, "nemo", "actions", "talvex-%s.nemo_action"),
        "dolphin": os.path.join(share, "kio", "servicemenus", "org.talvex.Talvex.%s.desktop"),
        "dolphin5": os.path.join(
            share, "kservices5", "ServiceMenus", "org.talvex.Talvex.%s.desktop"
        ),
        "caja": os.path.join(share, "file-manager", "actions", "org.talvex.Talvex.%s.desktop"),
        "thunar": os.path.join(share, "talvex", "thunar-actions.py"),
    }
elif len(sys.argv) == 3:
    packaging = os.path.join(sys.argv[1], "packaging")
    managers = os.path.join(packaging, "file-managers")
    mode = sys.argv[2]
    FILES = {
        "mime": os.path.join(packaging, "mime", "org.talvex.Talvex.xml"),
        "entry": os.path.join(packaging, "org.talvex.Talvex.desktop"),
        "nautilus": os.path.join(managers, "nautilus", "talvex_checksums.py"),
        "nemo": os.path.join(managers, "nemo", "talvex-%s.nemo_action"),
        "dolphin": os.path.join(managers, "dolphin", "org.talvex.Talvex.%s.desktop"),
        "dolphin5": os.path.join(managers, "dolphin", "org.talvex.Talvex.%s.desktop"),
        "caja": os.path.join(managers, "caja", "org.talvex.Talvex.%s.desktop"),
        "thunar": os.path.join(managers, "thunar", "thunar-actions.py"),
    }
else:
    print("Usage: check_file_manager_entries.py SOURCE_DIR|--installed PREFIX entries|nautilus")
    sys.exit(2)
# A folder of the test's own with a blank in its name holds everything, the MIME database the
# test builds too: GIO reads the data folders when it is first used, so they are set first.
work = tempfile.mkdtemp(prefix="talvex entries ")
os.environ["XDG_DATA_HOME"] = os.path.join(work, "share")
os.environ["XDG_DATA_DIRS"] = "/usr/share"
os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
os.environ["XDG_CONFIG_DIRS"] = os.path.join(work, "etc-xdg")
os.environ["HOME"] = os.path.join(work, "home")

import re  # noqa: E402
import shutil  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402

try:
    import gi

    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib
except (ImportError, ValueError) as missing:
    print("SKIPPED: GLib's Python bindings are missing (python3-gi): %s" % missing)
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(77)

LIST_TYPE = "text/x-checksum-list"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)


def finish():
    shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")
    sys.exit(0)


# The stand-in talvex: each start writes its arguments, NUL-separated, into a file of its own.
calls = os.path.join(work, "calls")
bin_folder = os.path.join(work, "bin")
os.makedirs(calls)
os.makedirs(bin_folder)
with open(os.path.join(bin_folder, "talvex"), "w") as stand_in:
    stand_in.write(
        "#!/bin/sh\n"
        'record=$(mktemp "$TALVEX_CALLS/call.XXXXXX")\n'
        "printf '%s\\0' \"$@\" >\"$record\"\n"
        'mv "$record" "$record.done"\n'
    )
os.chmod(os.path.join(bin_folder, "talvex"), 0o755)
os.environ["PATH"] = bin_folder + ":" + os.environ.get("PATH", "/usr/bin:/bin")
os.environ["TALVEX_CALLS"] = calls
# A name that could run something is started in this folder: it would leave "ran" here.
os.chdir(work)


def recorded(expected_calls):
    """The argument lists of the stand-in's starts, once there are as many as expected."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        done = [name for name in os.listdir(calls) if name.endswith(".done")]
        if len(done) >= expected_calls:
            break
        time.sleep(0.05)
    time.sleep(0.2)  # a start beyond those expected would show now
    argvs = []
    for name in sorted(os.listdir(calls)):
        with open(os.path.join(calls, name), "rb") as record:
            data = record.read()
        os.remove(os.path.join(calls, name))
        if name.endswith(".done"):
            argvs.append([os.fsdecode(part) for part in data.split(b"\0")[:-1]])
    return argvs


# The selection: files whose names a shell would read as syntax, and a folder.
selection_folder = os.path.join(work, "sel 'dir'")
os.makedirs(selection_folder)
names = [
    "plain.iso",
    "with blanks  two.txt",
    "it's.bin",
    'double"quote.bin',
    "$(touch ran).bin",
    "`touch ran`.bin",
    "semi;colon && touch ran.bin",
    "line\nbreak.bin",
    "-leading-dash.bin",
    "--verify",
    "back\\slash.bin",
    "percent %F %f %U %%.bin",
    "star*and?.bin",
    "ünïcödé.bin",
]
selection = []
for name in names:
    path = os.path.join(selection_folder, name)
    with open(path, "w") as data:
        data.write("abc")
    selection.append(path)
folder = os.path.join(selection_folder, "a folder; $(touch ran)")
os.makedirs(folder)
selection.append(folder)
# A name that is not UTF-8, as the bytes of a Latin-1 system write it. GLib's quoting in Python
# takes text only, so the file managers that quote (Nemo, Caja, Thunar: C code that quotes
# bytes) are run without it; the others take it as bytes.
not_utf8 = os.fsdecode(os.path.join(os.fsencode(selection_folder), b"caf\xe9 \xff.bin"))
with open(not_utf8, "w") as data:
    data.write("abc")
any_bytes = selection + [not_utf8]
lists = []
for name in ("SHA256SUMS", "it's $(touch ran); x.sha256"):
    path = os.path.join(selection_folder, name)
    with open(path, "w") as data:
        data.write("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  plain.iso\n")
    lists.append(path)


def expect_calls(what, expected, found):
    check(
        sorted(found) == sorted(expected),
        "%s starts talvex with %r, not %r" % (what, expected, found),
    )
    check(not os.path.exists(os.path.join(work, "ran")), "%s runs nothing a name holds" % what)


def read_key_file(path):
    key_file = GLib.KeyFile()
    key_file.load_from_file(path, GLib.KeyFileFlags.NONE)
    return key_file


def has_key(key_file, group, key):
    try:
        key_file.get_value(group, key)
        return True
    except GLib.Error:
        return False


def validate(path, tolerated):
    """desktop-file-validate's findings, less those the file's own format requires."""
    result = subprocess.run(
        ["desktop-file-validate", path], capture_output=True, text=True, check=False
    )
    findings = [line for line in result.stdout.splitlines() + result.stderr.splitlines() if line]
    left = [line for line in findings if not any(part in line for part in tolerated)]
    check(not left, "desktop-file-validate %s: %s" % (os.path.basename(path), left))


def launch_as_desktop_entry(exec_line, paths):
    """Starts exec_line as a desktop entry's Exec with these files, through GIO's launcher."""
    entry = GLib.KeyFile()
    entry.set_string("Desktop Entry", "Type", "Application")
    entry.set_string("Desktop Entry", "Name", "Probe")
    entry.set_string("Desktop Entry", "Exec", exec_line)
    app = Gio.DesktopAppInfo.new_from_keyfile(entry)
    app.launch([Gio.File.new_for_path(path) for path in paths], None)


def launch_quoted(exec_line, paths):
    """Starts exec_line as Nemo, caja-actions and Thunar do: the paths quoted in, then split."""
    # One pass over the line as written: a "%f" inside an inserted name is part of the name.
    expansions = {
        "%F": " ".join(GLib.shell_quote(path) for path in paths),
        "%f": GLib.shell_quote(paths[0]),
        "%%": "%",
    }
    line = re.sub("%[Ff%]", lambda token: expansions[token.group(0)], exec_line)
    _, argv = GLib.shell_parse_argv(line)
    GLib.spawn_async(argv, flags=GLib.SpawnFlags.SEARCH_PATH)


def build_mime_database():
    packages = os.path.join(work, "share", "mime", "packages")
    os.makedirs(packages)
    shutil.copy(FILES["mime"], packages)
    result = subprocess.run(
        ["update-mime-database", "-V", os.path.join(work, "share", "mime")],
        capture_output=True,
        text=True,
        check=False,
    )
    complaints = [
        line for line in result.stderr.splitlines() if "org.talvex.Talvex" in line or "rror" in line
    ]
    check(result.returncode == 0 and not complaints, "update-mime-database: %s" % complaints)


def load_module(path, name):
    import importlib.util

    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


# The languages the window speaks; every text a desktop shows of Talvex comes in each of them.
LANGUAGES = ("de", "es", "fr", "ru")
# The keys of the desktop entry format (and of the Nemo and caja-actions forms built on it)
# that hold words for people to read. Name=Talvex is the program's name in every language.
READABLE_KEYS = ("Name", "GenericName", "Comment", "Keywords", "Tooltip")
PROGRAM_NAME = "Talvex"


def readable_texts(path):
    """Every readable key of a key file, by group: {(group, key): {"en": ..., "de": ...}}."""
    # Without KEEP_TRANSLATIONS, GLib drops the translations the current locale does not ask for.
    key_file = GLib.KeyFile()
    key_file.load_from_file(path, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    found = {}
    for group in key_file.get_groups()[0]:
        keys = key_file.get_keys(group)[0]
        for key in keys:
            if key not in READABLE_KEYS:
                continue
            texts = {"en": key_file.get_string(group, key)}
            for language in LANGUAGES:
                localized = "%s[%s]" % (key, language)
                if localized in keys:
                    texts[language] = key_file.get_string(group, localized)
            found[(group, key)] = texts
    return found


def check_every_language(path):
    """Each readable key of the file has words of its own in each of the window's languages."""
    texts = readable_texts(path)
    check(texts, "%s has words to read" % path)
    for (group, key), words in texts.items():
        if words["en"] == PROGRAM_NAME:
            continue
        for language in LANGUAGES:
            text = words.get(language, "")
            check(
                text.strip() != "" and text != words["en"],
                "%s: [%s] %s has no words in %s" % (os.path.basename(path), group, key, language),
            )


def set_locale(**environment):
    """Replaces the locale's environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) with these."""
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        os.environ.pop(name, None)
    os.environ.update(environment)


# ElementTree's name of the xml:lang attribute.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def texts_by_language(parent, tag):
    """The texts of parent's <tag> elements by their xml:lang, the untranslated one as "en"."""
    return {element.get(XML_LANG, "en"): element.text for element in parent.findall(tag)}
