# Talvex in the context menu of Nautilus (nautilus-python, extension API 4.0): "Compute
# checksums" for the selected files and folders, which opens Talvex's list window over them,
# and "Verify checksums" for one checksum list, which verifies the files it names.
#
# Talvex is started with an argument vector: the paths are file names from outside, and no
# shell ever sees them. Items without a local path (a remote folder that no FUSE mount shows)
# get no entry, as Talvex reads local files only.

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, GLib, GObject, Nautilus  # noqa: E402

PROGRAM = "talvex"
# The type Talvex's MIME package gives SHA256SUMS, x.sha256, x.md5, x.sfv and the like.
CHECKSUM_LIST_TYPE = "text/x-checksum-list"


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
        compute = Nautilus.MenuItem(
            name="TalvexMenuProvider::ComputeChecksums",
            label="Compute checksums",
            tip="Hash the selected files and folders in Talvex",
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
                label="Verify checksums",
                tip="Verify the files this checksum list names in Talvex",
                icon="talvex",
            )
            verify.connect("activate", lambda _item: start([PROGRAM, "--verify", paths[0]]))
            items.append(verify)
        return items
