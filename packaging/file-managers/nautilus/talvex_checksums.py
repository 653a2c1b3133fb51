# Talvex in the context menu of Nautilus (nautilus-python, extension API 4.0): "Compute
# checksums" for the selected files and folders, which opens Talvex's list window over them,
# and "Verify checksums" for one checksum list, which verifies the files it names.
#
# Talvex is started with an argument vector: the paths are file names from outside, and no
# shell ever sees them. Items without a local path (a remote folder that no FUSE mount shows)
# get no entry, as Talvex reads local files only.
#
# The labels follow the user's language as gettext picks it, from the same four languages the
# window speaks; a handful of strings is kept here rather than in a catalogue of their own.

import os

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, GLib, GObject, Nautilus  # noqa: E402

PROGRAM = "talvex"
# The type Talvex's MIME package gives SHA256SUMS, x.sha256, x.md5, x.sfv and the like.
CHECKSUM_LIST_TYPE = "text/x-checksum-list"

COMPUTE = "compute"
COMPUTE_TIP = "compute tip"
VERIFY = "verify"
VERIFY_TIP = "verify tip"
# The words of the desktop entry and the other file managers' entries, and of the window's
# translations.
TEXTS = {
    "en": {
        COMPUTE: "Compute checksums",
        COMPUTE_TIP: "Hash the selected files and folders in Talvex",
        VERIFY: "Verify checksums",
        VERIFY_TIP: "Verify the files this checksum list names in Talvex",
    },
    "de": {
        COMPUTE: "Prüfsummen berechnen",
        COMPUTE_TIP: "Die gewählten Dateien und Ordner in Talvex hashen",
        VERIFY: "Prüfsummen prüfen",
        VERIFY_TIP: "Die Dateien, die diese Prüfsummenliste nennt, in Talvex prüfen",
    },
    "es": {
        COMPUTE: "Calcular sumas de comprobación",
        COMPUTE_TIP: "Calcular en Talvex los hashes de los archivos y carpetas elegidos",
        VERIFY: "Verificar sumas de comprobación",
        VERIFY_TIP: (
            "Verificar en Talvex los archivos que indica esta lista de sumas de comprobación"
        ),
    },
    "fr": {
        COMPUTE: "Calculer les sommes de contrôle",
        COMPUTE_TIP: "Hacher dans Talvex les fichiers et dossiers choisis",
        VERIFY: "Vérifier les sommes de contrôle",
        VERIFY_TIP: (
            "Vérifier dans Talvex les fichiers que nomme cette liste de sommes de contrôle"
        ),
    },
    "ru": {
        COMPUTE: "Вычислить контрольные суммы",
        COMPUTE_TIP: "Хешировать выбранные файлы и папки в Talvex",
        VERIFY: "Проверить контрольные суммы",
        VERIFY_TIP: "Проверить в Talvex файлы, указанные в этом списке контрольных сумм",
    },
}


def language_of(locale_name):
    """The language part of a locale name: "de" for de_DE.UTF-8@euro."""
    for mark in ".@":
        locale_name = locale_name.split(mark)[0]
    return locale_name.split("_")[0].lower()


def texts():
    """The texts in the user's language, chosen as gettext chooses a catalogue.

    The messages' locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; under C or
    POSIX (or with none set) the texts are English. Otherwise LANGUAGE, a list of languages by
    preference, takes the locale's place when set. The first listed language Talvex has words
    in wins; with none, English.
    """
    environment = os.environ
    locale_name = next(
        (environment[name] for name in ("LC_ALL", "LC_MESSAGES", "LANG") if environment.get(name)),
        "C",
    )
    if locale_name in ("C", "POSIX"):
        return TEXTS["en"]
    wanted = [name for name in environment.get("LANGUAGE", "").split(":") if name]
    for name in wanted or [locale_name]:
        language = language_of(name)
        if language in TEXTS:
            return TEXTS[language]
    return TEXTS["en"]


def local_paths(files):
    """The selection's local paths, or None when one of them has none."""
    paths = []
    for item in files:
        path = item.get_location().get_path()
        if path is None:
            return None
        paths.append(path)
    return paths


def start(argv):
    # Gio.Subprocess takes the paths as the bytes they are (a name need not be UTF-8, which
    # GLib.spawn_async insists on here), searches PATH, and reaps the program when it ends. The
    # program's own window reports what it cannot open; a failure to start at all goes to
    # Nautilus's log, as nothing else can show it here.
    try:
        Gio.Subprocess.new(argv, Gio.SubprocessFlags.NONE)
    except GLib.Error as error:
        print("talvex_checksums: cannot start %s: %s" % (PROGRAM, error.message))


class TalvexMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, files):
        paths = local_paths(files)
        if not paths or GLib.find_program_in_path(PROGRAM) is None:
            return []
        words = texts()
        compute = Nautilus.MenuItem(
            name="TalvexMenuProvider::ComputeChecksums",
            label=words[COMPUTE],
            tip=words[COMPUTE_TIP],
            icon="talvex",
        )
        compute.connect("activate", lambda _item: start([PROGRAM] + paths))
        items = [compute]
        if (
            len(files) == 1
            and not files[0].is_directory()
            and files[0].is_mime_type(CHECKSUM_LIST_TYPE)
        ):
            verify = Nautilus.MenuItem(
                name="TalvexMenuProvider::VerifyChecksums",
                label=words[VERIFY],
                tip=words[VERIFY_TIP],
                icon="talvex",
            )
            verify.connect("activate", lambda _item: start([PROGRAM, "--verify", paths[0]]))
            items.append(verify)
        return items
