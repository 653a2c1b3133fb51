#!/usr/bin/python3
# The file managers' entries and the checksum lists' MIME type, each read by what reads it:
# desktop-file-validate for the service menus and the action files, GLib's key-file reader (the
# one Nemo and caja-actions use) for the Nemo actions, update-mime-database and GIO for the MIME
# package and the desktop entry, nautilus-python's typelib for the Nautilus extension. Then the
# command of every entry is run as its file manager runs it, with a stand-in talvex on PATH that
# records its arguments, on a selection whose names hold blanks, quotes, $(...), ";", a line
# break and leading dashes: talvex must get exactly the selection, one argument per item, and
# nothing in a name may run. Every text an entry shows comes in the window's languages too,
# each entry giving an entry the same words as the others, and the Nautilus extension picks
# them by the locale as gettext does.
#
# How each file manager turns an entry into a program's arguments:
#   - the desktop entry and Dolphin's service menus: the desktop entry format's Exec rules
#     (KIO and GIO both follow them; GIO's own launcher runs them here);
#   - Nemo, caja-actions and Thunar: each path quoted with g_shell_quote into the line, which is
#     then split with g_shell_parse_argv and started without a shell (GLib's functions run here).
#
# Usage: check_file_manager_entries.py SOURCE_DIR entries|nautilus
#        check_file_manager_entries.py --installed PREFIX entries|nautilus   (installed files)
# Exit status: 0 passed, 1 failed, 77 skipped (python3-gi, or for nautilus python3-nautilus, is
# not installed; scripts/test installs both).
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from entry_harness import (  # noqa: E402  (sets the environment up before GIO starts)
    FILES,
    LANGUAGES,
    LIST_TYPE,
    XML_LANG,
    Gio,
    gi,
    any_bytes,
    build_mime_database,
    check,
    check_every_language,
    expect_calls,
    finish,
    folder,
    has_key,
    launch_as_desktop_entry,
    launch_quoted,
    lists,
    load_module,
    mode,
    read_key_file,
    readable_texts,
    recorded,
    selection,
    set_locale,
    texts_by_language,
    validate,
    work,
)


MIME_NAMESPACE = "http://www.freedesktop.org/standards/shared-mime-info"


def nemo_words(name):
    """The Nemo action's label and tip by language: {"en": (label, tip), "de": ...}. The other
    file managers' entries must say the same."""
    texts = readable_texts(FILES["nemo"] % name)
    labels = texts[("Nemo Action", "Name")]
    tips = texts[("Nemo Action", "Comment")]
    return {language: (labels.get(language), tips.get(language)) for language in labels}


def expect_words(what, found, expected):
    check(found == expected, "%s says %r, not %r" % (what, found, expected))


def check_mime_type():
    build_mime_database()
    for name in ("SHA256SUMS", "MD5SUMS", "x.sha256", "album.sfv", "x.b3", "x.xxh128"):
        found, _ = Gio.content_type_guess(name, None)
        check(found == LIST_TYPE, "%s is a %s, not %s" % (name, LIST_TYPE, found))
    check(Gio.content_type_is_a(LIST_TYPE, "text/plain"), "a checksum list is a kind of text")
    found, _ = Gio.content_type_guess("notes.txt", None)
    check(found == "text/plain", "notes.txt stays text/plain, not %s" % found)
    import xml.etree.ElementTree as ElementTree

    mime_type = ElementTree.parse(FILES["mime"]).getroot()[0]
    comments = texts_by_language(mime_type, "{%s}comment" % MIME_NAMESPACE)
    for language in LANGUAGES:
        text = comments.get(language) or ""
        check(text and text != comments["en"], "the MIME type's comment in %s" % language)
    # GIO reads the database's comment in the desktop's language (it keeps the first it reads).
    set_locale(LANGUAGE="de", LANG="de_DE.UTF-8")
    described = Gio.content_type_get_description(LIST_TYPE)
    set_locale(LANG="C")
    check(described == comments.get("de"), "GIO describes a list in German as %r" % described)
    # Thunar matches names, not types: its verify action lists the package's patterns.
    with open(FILES["mime"], encoding="utf-8") as package:
        globs = [line.split('"')[1] for line in package if "<glob pattern=" in line]
    thunar = load_module(FILES["thunar"], "thunar_actions")
    check(
        thunar.LIST_PATTERNS.split(";") == globs,
        "the Thunar action's patterns are the MIME package's globs",
    )


def check_desktop_entry():
    path = FILES["entry"]
    entry = read_key_file(path)
    check(entry.get_string("Desktop Entry", "Exec") == "talvex %F", "the entry's Exec is talvex %F")
    types = entry.get_string_list("Desktop Entry", "MimeType")
    check(types == [LIST_TYPE], "the entry opens checksum lists and nothing else: %s" % types)
    check_every_language(path)
    # GIO shows a menu the words of the user's language.
    expected = readable_texts(path)[("Desktop Entry", "Comment")]
    for language in LANGUAGES:
        set_locale(LANGUAGE=language, LANG="en_US.UTF-8")
        comment = Gio.DesktopAppInfo.new_from_filename(path).get_description()
        check(comment == expected[language], "the entry's comment in %s: %r" % (language, comment))
    set_locale(LANG="C")
    # Installed for this test's user, it is the default program for checksum lists only.
    applications = os.path.join(work, "share", "applications")
    os.makedirs(applications)
    shutil.copy(path, applications)
    subprocess.run(["update-desktop-database", applications], check=False)
    default = Gio.AppInfo.get_default_for_type(LIST_TYPE, False)
    check(
        default is not None and default.get_id() == "org.talvex.Talvex.desktop",
        "Talvex opens checksum lists",
    )
    for other in ("text/plain", "application/octet-stream"):
        offered = [app.get_id() for app in Gio.AppInfo.get_all_for_type(other)]
        check("org.talvex.Talvex.desktop" not in offered, "Talvex claims no %s" % other)
    app = Gio.DesktopAppInfo.new_from_filename(os.path.join(applications, os.path.basename(path)))
    app.launch([Gio.File.new_for_path(item) for item in any_bytes], None)
    expect_calls("the desktop entry (several items)", [any_bytes], recorded(1))
    app.launch([Gio.File.new_for_path(lists[1])], None)
    expect_calls("the desktop entry (one list)", [[lists[1]]], recorded(1))


def check_nemo():
    for name, selection_kind in (("compute", "notnone"), ("verify", "s")):
        path = FILES["nemo"] % name
        action = read_key_file(path)
        group = "Nemo Action"
        for key in ("Name", "Exec", "Selection"):
            check(has_key(action, group, key), "%s has %s" % (path, key))
        check(action.get_string(group, "Selection") == selection_kind, "%s: Selection" % path)
        dependencies = action.get_string_list(group, "Dependencies")
        check(dependencies == ["talvex"], "%s: shown where talvex is" % path)
        check_every_language(path)
        exec_line = action.get_string(group, "Exec")
        if name == "compute":
            check(action.get_string_list(group, "Extensions") == ["any"], "%s: any item" % path)
            launch_quoted(exec_line, selection)
            expect_calls("Nemo's Compute checksums", [selection], recorded(1))
        else:
            check(action.get_string_list(group, "Mimetypes") == [LIST_TYPE], "%s: lists" % path)
            launch_quoted(exec_line, [lists[1]])
            expect_calls("Nemo's Verify checksums", [["--verify", lists[1]]], recorded(1))


# A service menu is a desktop entry of KDE's own type Service, whose MimeType and Actions keys
# desktop-file-validate knows only for applications.
SERVICE_MENU_FORM = (
    'key "MimeType" is present in group "Desktop Entry", but the type is "Service"',
    'key "Actions" is present in group "Desktop Entry", but the type is "Service"',
)
# The FileManager-Actions form: its own type Action and keys.
FILE_MANAGER_ACTION_FORM = (
    'value "Action" for key "Type" in group "Desktop Entry" is not a registered type value',
    'file contains key "Tooltip" in group "Desktop Entry"',
    'file contains key "Profiles" in group "Desktop Entry"',
)


def check_dolphin():
    for name, types in (
        ("compute", ["application/octet-stream", "inode/directory"]),
        ("verify", [LIST_TYPE]),
    ):
        path = FILES["dolphin"] % name
        with open(path, "rb") as kf6, open(FILES["dolphin5"] % name, "rb") as kf5:
            check(kf6.read() == kf5.read(), "%s: one service menu for both Frameworks" % path)
        validate(path, SERVICE_MENU_FORM)
        menu = read_key_file(path)
        group = "Desktop Entry"
        check(menu.get_string(group, "Type") == "Service", "%s is a service" % path)
        check(
            menu.get_string(group, "X-KDE-ServiceTypes") == "KonqPopupMenu/Plugin",
            "%s is a context menu entry for KDE Frameworks 5" % path,
        )
        check(menu.get_string_list(group, "MimeType") == types, "%s: its types" % path)
        check(menu.get_string_list(group, "Actions") == [name], "%s: its action" % path)
        check_every_language(path)
        labels = readable_texts(path)[("Desktop Action " + name, "Name")]
        expected = {language: words[0] for language, words in nemo_words(name).items()}
        expect_words("Dolphin's %s" % name, labels, expected)
        exec_line = menu.get_string("Desktop Action " + name, "Exec")
        if name == "compute":
            launch_as_desktop_entry(exec_line, any_bytes)
            expect_calls("Dolphin's Compute checksums", [any_bytes], recorded(1))
        else:
            # Each selected list in a window of its own.
            launch_as_desktop_entry(exec_line, lists)
            expected = [["--verify", item] for item in lists]
            expect_calls("Dolphin's Verify checksums", expected, recorded(2))


def check_caja():
    for name, count, types in (("compute", ">0", ["all/all"]), ("verify", "=1", [LIST_TYPE])):
        path = FILES["caja"] % name
        validate(path, FILE_MANAGER_ACTION_FORM)
        action = read_key_file(path)
        check(action.get_string("Desktop Entry", "Type") == "Action", "%s is an action" % path)
        profiles = action.get_string_list("Desktop Entry", "Profiles")
        check(len(profiles) == 1, "%s has one profile" % path)
        check_every_language(path)
        texts = readable_texts(path)
        words = {
            language: (label, texts[("Desktop Entry", "Tooltip")].get(language))
            for language, label in texts[("Desktop Entry", "Name")].items()
        }
        expect_words("Caja's %s" % name, words, nemo_words(name))
        group = "X-Action-Profile " + profiles[0]
        check(action.get_string_list(group, "MimeTypes") == types, "%s: its types" % path)
        check(action.get_string(group, "SelectionCount") == count, "%s: how many items" % path)
        exec_line = action.get_string(group, "Exec")
        if name == "compute":
            launch_quoted(exec_line, selection)
            expect_calls("Caja's Compute checksums", [selection], recorded(1))
        else:
            launch_quoted(exec_line, [lists[1]])
            expect_calls("Caja's Verify checksums", [["--verify", lists[1]]], recorded(1))


def thunar_file():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "Thunar", "uca.xml")


def run_thunar_step(*arguments):
    script = FILES["thunar"]
    return subprocess.run(
        [sys.executable, script, *arguments], capture_output=True, text=True, check=False
    )


def thunar_actions():
    import xml.etree.ElementTree as ElementTree

    root = ElementTree.parse(thunar_file()).getroot()
    return {action.findtext("unique-id") or action.findtext("name"): action for action in root}


def check_thunar():
    # Thunar's own action, in the system's file, which a user without a file of their own sees.
    system = os.path.join(os.environ["XDG_CONFIG_DIRS"], "Thunar")
    os.makedirs(system)
    with open(os.path.join(system, "uca.xml"), "w", encoding="utf-8") as data:
        data.write(
            '<?xml version="1.0" encoding="UTF-8"?>\n<actions><action><icon>utilities-terminal'
            "</icon><patterns>*</patterns><name>Open Terminal Here</name><name xml:lang=\"de\">"
            "Terminal hier öffnen</name><command>exo-open "
            "--working-directory %f --launch TerminalEmulator</command><directories/></action>"
            "</actions>\n"
        )
    result = run_thunar_step()
    check(result.returncode == 0, "the Thunar step adds the actions: %s" % result.stderr)
    actions = thunar_actions()
    check(
        set(actions)
        == {"Open Terminal Here", "org.talvex.Talvex.compute", "org.talvex.Talvex.verify"},
        "a user without a file keeps the system's action beside ours: %s" % sorted(actions),
    )
    kept = texts_by_language(actions["Open Terminal Here"], "name")
    check(kept.get("de") == "Terminal hier öffnen", "the system's action keeps its translations")
    # Thunar takes the name and description that fit its locale from these.
    for name in ("compute", "verify"):
        action = actions["org.talvex.Talvex." + name]
        names = texts_by_language(action, "name")
        descriptions = texts_by_language(action, "description")
        words = {language: (names[language], descriptions.get(language)) for language in names}
        expect_words("Thunar's %s" % name, words, nemo_words(name))
        translated = {element.tag for element in action if element.get(XML_LANG) is not None}
        check(translated == {"name", "description"}, "Thunar's %s: what is translated" % name)
    # Again: still one of each, and the user's own action (added meanwhile) stays, with their
    # comment; their file, now a link into a folder of dotfiles, stays a link.
    with open(thunar_file(), encoding="utf-8") as data:
        text = data.read()
    dotfiles = os.path.join(os.environ["XDG_CONFIG_HOME"], "dotfiles")
    os.makedirs(dotfiles)
    kept_file = os.path.join(dotfiles, "uca.xml")
    with open(kept_file, "w", encoding="utf-8") as data:
        data.write(
            text.replace(
                "</actions>",
                "<!-- my own --><action><name>Mine</name><unique-id>1-2</unique-id>"
                "<command>mine %F</command><patterns>*</patterns></action></actions>",
            )
        )
    os.remove(thunar_file())
    os.symlink(kept_file, thunar_file())
    check(run_thunar_step().returncode == 0, "the Thunar step runs twice")
    check(os.path.islink(thunar_file()), "a uca.xml that is a link stays a link")
    with open(kept_file, encoding="utf-8") as data:
        check("<!-- my own -->" in data.read(), "the user's comment stays")
    actions = thunar_actions()
    check(len(actions) == 4 and "1-2" in actions, "a second run keeps the user's action, once each")
    compute = actions["org.talvex.Talvex.compute"]
    verify = actions["org.talvex.Talvex.verify"]
    check(compute.find("directories") is not None, "Compute checksums is offered for folders")
    check(verify.find("directories") is None, "Verify checksums is not offered for folders")
    launch_quoted(compute.findtext("command"), selection)
    expect_calls("Thunar's Compute checksums", [selection], recorded(1))
    launch_quoted(verify.findtext("command"), [lists[1]])
    expect_calls("Thunar's Verify checksums", [["--verify", lists[1]]], recorded(1))
    # Out again: the user's actions as they were.
    check(run_thunar_step("--remove").returncode == 0, "the Thunar step removes the actions")
    check(set(thunar_actions()) == {"Open Terminal Here", "1-2"}, "removing keeps the others")
    # A file that does not parse is left as it is, with a message.
    with open(thunar_file(), "w", encoding="utf-8") as data:
        data.write("<actions><action>")
    result = run_thunar_step()
    with open(thunar_file(), encoding="utf-8") as data:
        kept = data.read()
    check(result.returncode == 1 and "Cannot read" in result.stderr, "a broken file is refused")
    check(kept == "<actions><action>", "a broken file is left untouched")


class SelectedItem:
    """What Nautilus hands an extension for one selected item (Nautilus.FileInfo)."""

    def __init__(self, location):
        self.location = location

    def get_location(self):
        return self.location

    def is_directory(self):
        path = self.location.get_path()
        return path is not None and os.path.isdir(path)

    def is_mime_type(self, mime_type):
        path = self.location.get_path() or ""
        found, _ = Gio.content_type_guess(os.path.basename(path), None)
        return Gio.content_type_is_a(found, mime_type)


def check_nautilus():
    try:
        gi.require_version("Nautilus", "4.0")
        from gi.repository import Nautilus
    except (ValueError, ImportError) as error:
        print("SKIPPED: python3-nautilus (extension API 4.0) is not installed: %s" % error)
        shutil.rmtree(work, ignore_errors=True)
        sys.exit(77)
    build_mime_database()
    extension = load_module(
        FILES["nautilus"], "talvex_checksums"
    )
    provider = extension.TalvexMenuProvider()
    check(isinstance(provider, Nautilus.MenuProvider), "the extension is a Nautilus menu provider")
    # The English texts first, whatever the locale the test runs in.
    set_locale(LANG="C")

    def items(paths):
        files = [SelectedItem(Gio.File.new_for_path(path)) for path in paths]
        return {item.get_property("label"): item for item in provider.get_file_items(files)}

    offered = items(any_bytes)
    check(list(offered) == ["Compute checksums"], "the selection gets Compute checksums alone")
    offered["Compute checksums"].activate()
    expect_calls("Nautilus's Compute checksums", [any_bytes], recorded(1))
    offered = items([lists[1]])
    check(
        list(offered) == ["Compute checksums", "Verify checksums"],
        "a checksum list gets both entries: %s" % list(offered),
    )
    offered["Verify checksums"].activate()
    expect_calls("Nautilus's Verify checksums", [["--verify", lists[1]]], recorded(1))
    check(list(items(lists)) == ["Compute checksums"], "two lists are not verified as one")
    check(list(items([folder])) == ["Compute checksums"], "a folder is hashed, not verified")
    remote = SelectedItem(Gio.File.new_for_uri("sftp://host.example/SHA256SUMS"))
    check(provider.get_file_items([remote]) == [], "an item without a local path gets no entry")
    check(recorded(0) == [], "offering entries starts nothing")
    check_nautilus_languages(provider)


# The locale's environment, and the language gettext would take the texts in ("en": none).
NAUTILUS_LOCALES = (
    ({"LANG": "de_DE.UTF-8"}, "de"),
    ({"LANG": "C"}, "en"),
    ({"LANG": "POSIX"}, "en"),
    ({"LANG": "C.UTF-8"}, "en"),
    ({}, "en"),
    ({"LANG": "fr_FR.UTF-8"}, "fr"),
    ({"LANG": "es_ES"}, "es"),
    ({"LANG": "ru_RU.UTF-8"}, "ru"),
    ({"LANG": "de_AT.UTF-8@euro"}, "de"),
    ({"LANG": "pt_BR.UTF-8"}, "en"),
    ({"LANG": "en_GB.UTF-8"}, "en"),
    # LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, "ru"),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8", "LC_ALL": "fr_FR.UTF-8"}, "fr"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "C"}, "en"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": ""}, "de"),
    # LANGUAGE, a list by preference, takes the locale's place, except under C.
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "es:de"}, "es"),
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "pt_BR:fr_CA"}, "fr"),
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "pt_BR"}, "en"),
    ({"LANG": "C", "LANGUAGE": "de"}, "en"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "de"}, "de"),
    ({"LANGUAGE": "de"}, "en"),
    ({"LANG": "ru_RU.UTF-8", "LANGUAGE": ""}, "ru"),
)


def check_nautilus_languages(provider):
    """Nautilus's labels and tips are the other entries' words in the locale's language."""
    expected = {name: nemo_words(name) for name in ("compute", "verify")}
    checksum_list = [SelectedItem(Gio.File.new_for_path(lists[1]))]
    for environment, language in NAUTILUS_LOCALES:
        set_locale(**environment)
        offered = [
            (item.get_property("label"), item.get_property("tip"))
            for item in provider.get_file_items(checksum_list)
        ]
        wanted = [expected["compute"][language], expected["verify"][language]]
        check(offered == wanted, "Nautilus under %s says %r, not %r" % (environment, offered, wanted))
    set_locale(LANG="de_DE.UTF-8")
    labels = [item.get_property("label") for item in provider.get_file_items(checksum_list)]
    check(labels == ["Prüfsummen berechnen", "Prüfsummen prüfen"], "German labels: %s" % labels)
    set_locale(LANG="C")


if mode == "entries":
    check_mime_type()
    check_desktop_entry()
    check_nemo()
    check_dolphin()
    check_caja()
    check_thunar()
elif mode == "nautilus":
    check_nautilus()
else:
    print("unknown mode " + mode)
    sys.exit(2)
finish()
