# Adds Talvex's two custom actions to Thunar, for the user who runs it:
#     python3 /usr/share/talvex/thunar-actions.py            (add, or renew)
#     python3 /usr/share/talvex/thunar-actions.py --remove   (take them out again)
#
# Thunar reads its custom actions from one file, the user's ~/.config/Thunar/uca.xml, or, while
# the user has none, from the system's (/etc/xdg/Thunar/uca.xml, Thunar's own), so a package
# cannot add actions for everyone. This merges ours into the user's file: the user's actions
# stay as they are, and a user without a file of their own starts from the system's, whose
# actions would otherwise vanish from the menu. Running it again replaces our actions instead
# of adding them twice. A file that does not parse is left untouched.
#
# Thunar quotes each selected path into the command (%F, %f) and splits it into arguments
# itself; no shell runs it.
#
# Each name and description comes in the window's languages as well, as <name xml:lang="de">
# and the like, from which Thunar takes the one that fits its messages' locale (as it does for
# its own actions); the untranslated one is English.

import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ID_PREFIX = "org.talvex.Talvex."
# The names Talvex's MIME package gives checksum lists (share/mime/packages/org.talvex.Talvex.xml;
# the package tests keep the two the same).
LIST_PATTERNS = (
    "MD5SUMS;SHA1SUMS;SHA224SUMS;SHA256SUMS;SHA384SUMS;SHA512SUMS;SHA3-256SUMS;SHA3-512SUMS;"
    "B2SUMS;B3SUMS;XXH64SUMS;XXH128SUMS;*.md5;*.md5sum;*.sha1;*.sha1sum;*.sha224;*.sha224sum;"
    "*.sha256;*.sha256sum;*.sha384;*.sha384sum;*.sha512;*.sha512sum;*.sha3-224;*.sha3-256;"
    "*.sha3-384;*.sha3-512;*.b2;*.b2sum;*.b3;*.b3sum;*.xxh64;*.xxh3;*.xxh128;*.sfv;*-CHECKSUM;"
    "*-CHECKSUMS;CHECKSUM;CHECKSUMS"
)
FILE_KINDS = ("audio-files", "image-files", "other-files", "text-files", "video-files")

ACTIONS = (
    {
        "unique-id": ID_PREFIX + "compute",
        "name": "Compute checksums",
        "names": {
            "de": "Prüfsummen berechnen",
            "es": "Calcular sumas de comprobación",
            "fr": "Calculer les sommes de contrôle",
            "ru": "Вычислить контрольные суммы",
        },
        "description": "Hash the selected files and folders in Talvex",
        "descriptions": {
            "de": "Die gewählten Dateien und Ordner in Talvex hashen",
            "es": "Calcular en Talvex los hashes de los archivos y carpetas elegidos",
            "fr": "Hacher dans Talvex les fichiers et dossiers choisis",
            "ru": "Хешировать выбранные файлы и папки в Talvex",
        },
        "command": "talvex %F",
        "patterns": "*",
        "kinds": ("directories",) + FILE_KINDS,
    },
    {
        "unique-id": ID_PREFIX + "verify",
        "name": "Verify checksums",
        "names": {
            "de": "Prüfsummen prüfen",
            "es": "Verificar sumas de comprobación",
            "fr": "Vérifier les sommes de contrôle",
            "ru": "Проверить контрольные суммы",
        },
        "description": "Verify the files this checksum list names in Talvex",
        "descriptions": {
            "de": "Die Dateien, die diese Prüfsummenliste nennt, in Talvex prüfen",
            "es": "Verificar en Talvex los archivos que indica esta lista de sumas de comprobación",
            "fr": "Vérifier dans Talvex les fichiers que nomme cette liste de sommes de contrôle",
            "ru": "Проверить в Talvex файлы, указанные в этом списке контрольных сумм",
        },
        "command": "talvex --verify %f",
        "patterns": LIST_PATTERNS,
        "kinds": ("other-files", "text-files"),
    },
)


def config_home():
    return os.environ.get("XDG_CONFIG_HOME") or os.path.join(os.path.expanduser("~"), ".config")


def system_file():
    for folder in (os.environ.get("XDG_CONFIG_DIRS") or "/etc/xdg").split(":"):
        candidate = os.path.join(folder, "Thunar", "uca.xml")
        if folder and os.path.isfile(candidate):
            return candidate
    return None


# ElementTree writes this attribute as xml:lang.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def action_element(action):
    element = ElementTree.Element("action")
    for key, value in (
        ("icon", "talvex"),
        ("name", action["name"]),
        ("submenu", ""),
        ("unique-id", action["unique-id"]),
        ("command", action["command"]),
        ("description", action["description"]),
        ("range", ""),
        ("patterns", action["patterns"]),
    ):
        ElementTree.SubElement(element, key).text = value
        for language, text in action.get(key + "s", {}).items():
            ElementTree.SubElement(element, key, {XML_LANG: language}).text = text
    for kind in action["kinds"]:
        ElementTree.SubElement(element, kind)
    return element


def ours(element):
    unique_id = element.findtext("unique-id") or ""
    return unique_id.startswith(ID_PREFIX)


def merged(source, remove):
    if source is None:
        root = ElementTree.Element("actions")
    else:
        # The user's comments are theirs too: kept where they stand.
        parser = ElementTree.XMLParser(target=ElementTree.TreeBuilder(insert_comments=True))
        root = ElementTree.parse(source, parser=parser).getroot()
        if root.tag != "actions":
            raise ValueError("its top element is <%s>, not <actions>" % root.tag)
    for element in [child for child in root if child.tag == "action" and ours(child)]:
        root.remove(element)
    if not remove:
        for action in ACTIONS:
            root.append(action_element(action))
    ElementTree.indent(root, space="\t")
    return ElementTree.ElementTree(root)


def write_atomically(tree, target):
    # A uca.xml that is a link (to a dotfiles folder) is written where it points, and stays a
    # link.
    target = os.path.realpath(target)
    folder = os.path.dirname(target)
    os.makedirs(folder, exist_ok=True)
    mode = os.stat(target).st_mode & 0o777 if os.path.exists(target) else 0o644
    handle, temporary = tempfile.mkstemp(prefix=".uca.xml.", dir=folder)
    try:
        with os.fdopen(handle, "wb") as stream:
            tree.write(stream, encoding="UTF-8", xml_declaration=True)
            stream.write(b"\n")
            stream.flush()
            os.fsync(stream.fileno())
        os.chmod(temporary, mode)
        os.replace(temporary, target)
    except BaseException:
        os.unlink(temporary)
        raise


def main(arguments):
    if arguments not in ([], ["--remove"]):
        print("Usage: python3 thunar-actions.py [--remove]", file=sys.stderr)
        return 2
    remove = arguments == ["--remove"]
    target = os.path.join(config_home(), "Thunar", "uca.xml")
    source = target if os.path.exists(target) else system_file()
    if remove and not os.path.exists(target):
        print("%s does not exist; there is nothing to remove." % target)
        return 0
    try:
        tree = merged(source, remove)
    except (ElementTree.ParseError, ValueError, OSError) as error:
        print("Cannot read %s (%s); it is left as it is." % (source, error), file=sys.stderr)
        return 1
    try:
        write_atomically(tree, target)
    except OSError as error:
        print("Cannot write %s: %s" % (target, error), file=sys.stderr)
        return 1
    done = "removed from" if remove else "added to"
    print("Talvex's actions %s %s. Restart Thunar (thunar -q) to see the change." % (done, target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
