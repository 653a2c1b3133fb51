<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Talvex Suite 6.0.0</source>
        <translation>À propos de Talvex Suite 6.0.0</translation>
    </message>
    <message>
        <source>Version 6.0.0</source>
        <translation>Version 6.0.0</translation>
    </message>
    <message>
        <source>Product Home Page</source>
        <translation>Site du produit</translation>
    </message>
    <message>
        <source>Talvex Support</source>
        <translation>Assistance Talvex</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Error, no web browser could open %1!</source>
        <translation>Erreur&#xa0;: aucun navigateur web n’a pu ouvrir %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 Mo/s</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, reste %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3 of %4 files</source>
        <translation>%1 sur %2, %3 fichiers sur %4</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 char</source>
        <translation>%1 caractère</translation>
    </message>
    <message numerus="yes">
        <source>%1 chars</source>
        <translation>
            <numerusform>%1 caractère</numerusform>
            <numerusform>%1 caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 type</translation>
    </message>
    <message numerus="yes">
        <source>%1 types</source>
        <translation>
            <numerusform>%1 type</numerusform>
            <numerusform>%1 types</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLauncher</name>
    <message>
        <source>Launch Error</source>
        <translation>Erreur de lancement</translation>
    </message>
    <message>
        <source>System could not find a program to accept ED2K Link.
Please install eDonkey compatible software to take advantage of this feature.</source>
        <translation>Le système n’a trouvé aucun programme pour ouvrir le lien ED2K.
Installez un logiciel compatible eDonkey pour profiter de cette fonction.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Error, help file not found!</source>
        <translation>Erreur&#xa0;: fichier d’aide introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Error, no program could open the help file!
The file is %1</source>
        <translation>Erreur&#xa0;: aucun programme n’a pu ouvrir le fichier d’aide&#xa0;!
Le fichier est %1</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is empty, so it gives no HMAC key</source>
        <translation>il est vide et ne donne donc aucune clé HMAC</translation>
    </message>
    <message>
        <source>it holds no hexadecimal digit, so it gives no HMAC key</source>
        <translation>il ne contient aucun chiffre hexadécimal et ne donne donc aucune clé HMAC</translation>
    </message>
    <message>
        <source>it holds a single hexadecimal digit, and a key byte takes two</source>
        <translation>il ne contient qu’un chiffre hexadécimal, et un octet de clé en demande deux</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written in an SFV list</source>
        <translation>un nom contenant une fin de ligne ne peut pas être écrit dans une liste SFV</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written as an ed2k link</source>
        <translation>un nom contenant une fin de ligne ne peut pas être écrit comme lien ed2k</translation>
    </message>
    <message>
        <source>an ed2k link names the file alone, so a file in another folder than the list cannot be listed by one</source>
        <translation>un lien ed2k ne nomme que le fichier, un fichier situé dans un autre dossier que la liste ne peut donc pas y figurer</translation>
    </message>
    <message>
        <source>it has no %1 value</source>
        <translation>il n’a pas de valeur %1</translation>
    </message>
    <message>
        <source>it has no value</source>
        <translation>il n’a aucune valeur</translation>
    </message>
    <message>
        <source>---&gt; Enter Text To Hash &lt;---</source>
        <translation>---&gt; Saisissez le texte à hacher &lt;---</translation>
    </message>
    <message>
        <source>Invalid File Name!</source>
        <translation>Nom de fichier invalide&#xa0;!</translation>
    </message>
    <message>
        <source>Same file selected.</source>
        <translation>Le même fichier est choisi.</translation>
    </message>
    <message>
        <source>Invalid HMAC File!</source>
        <translation>Fichier HMAC invalide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>HashRowPanel</name>
    <message>
        <source>Copy %1 to clipboard.</source>
        <translation>Copier %1 dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy %1 value</source>
        <translation>Copier la valeur %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valeur %1</translation>
    </message>
</context>
<context>
    <name>InputBoxes</name>
    <message>
        <source>OPTIONAL: Enter the hash value the original file is expected to have.</source>
        <translation>FACULTATIF&#xa0;: saisissez l’empreinte attendue du fichier original.</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>--verify takes one checksum file</source>
        <translation>--verify attend un seul fichier de sommes de contrôle</translation>
    </message>
</context>
<context>
    <name>LinesDialog</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Lignes non comprises</translation>
    </message>
    <message>
        <source>1 line of the checksum file is not a checksum line this program can verify; it was not used.</source>
        <translation>1 ligne du fichier de sommes de contrôle n’est pas une ligne que ce programme sait vérifier&#xa0;; elle n’a pas été utilisée.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the checksum file are not checksum lines this program can verify; they were not used.</source>
        <translation>
            <numerusform>%n ligne du fichier de sommes de contrôle n’est pas une ligne que ce programme sait vérifier&#xa0;; elle n’a pas été utilisée.</numerusform>
            <numerusform>%n lignes du fichier de sommes de contrôle ne sont pas des lignes que ce programme sait vérifier&#xa0;; elles n’ont pas été utilisées.</numerusform>
        </translation>
    </message>
    <message>
        <source> The first %1 are shown.</source>
        <translation> Les %1 premières sont affichées.</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Lignes non comprises</translation>
    </message>
</context>
<context>
    <name>ListDialogs</name>
    <message>
        <source>Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;All Files (*)</source>
        <translation>Fichiers de sommes de contrôle (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Hash Files</source>
        <translation>Hacher des fichiers</translation>
    </message>
    <message>
        <source>Hash Folder</source>
        <translation>Hacher un dossier</translation>
    </message>
    <message>
        <source>Verify Checksum File</source>
        <translation>Vérifier un fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>Compare Folders: First Folder</source>
        <translation>Comparer des dossiers&#xa0;: premier dossier</translation>
    </message>
    <message>
        <source>Compare Folders: Second Folder</source>
        <translation>Comparer des dossiers&#xa0;: second dossier</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>S&amp;how:</source>
        <translation>Affic&amp;her&#xa0;:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquants</translation>
    </message>
    <message>
        <source>Which files the list shows.</source>
        <translation>Les fichiers que la liste affiche.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Octets lus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop reading the files (Esc).</source>
        <translation>Arrêter la lecture des fichiers (Échap).</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Vérifier un fichier de sommes de contrôle...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Folders...</source>
        <translation>Co&amp;mparer des dossiers...</translation>
    </message>
    <message>
        <source>&amp;Save Checksum File...</source>
        <translation>&amp;Enregistrer le fichier de sommes de contrôle...</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Enregistrer le &amp;rapport...</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Enregistrer la &amp;configuration</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation>&amp;Copier la valeur</translation>
    </message>
    <message>
        <source>Copy as Checksum &amp;Line</source>
        <translation>Copier comme &amp;ligne de somme de contrôle</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Retirer de la liste</translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation>&amp;Vérifier à nouveau</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Afficher &amp;tout</translation>
    </message>
    <message>
        <source>Show &amp;Failed</source>
        <translation>Afficher les é&amp;checs</translation>
    </message>
    <message>
        <source>Show &amp;Missing</source>
        <translation>Afficher les &amp;manquants</translation>
    </message>
    <message>
        <source>Lines &amp;Not Understood...</source>
        <translation>Lignes &amp;non comprises...</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Types</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 bytes %2</source>
        <translation>
            <numerusform>, %1 octet %2</numerusform>
            <numerusform>, %1 octets %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>non calculé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ListOpening</name>
    <message>
        <source>&amp;Hash Files...</source>
        <translation>&amp;Hacher des fichiers...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Vérifier un fichier de sommes de contrôle...</translation>
    </message>
    <message>
        <source>Compare &amp;Folders...</source>
        <translation>Comparer des d&amp;ossiers...</translation>
    </message>
</context>
<context>
    <name>ListReports</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: holds binary data, not a checksum list</source>
        <translation>%1&#xa0;: contient des données binaires, pas une liste de sommes de contrôle</translation>
    </message>
    <message>
        <source>%1: is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)</source>
        <translation>%1&#xa0;: est un texte UTF-16&#xa0;; une liste de sommes de contrôle est lue en UTF-8 (ou un autre texte 8 bits)</translation>
    </message>
    <message>
        <source>%1: has a line longer than any checksum line</source>
        <translation>%1&#xa0;: contient une ligne plus longue que toute ligne de somme de contrôle</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2: the value can be %3: name its type</source>
        <translation>%1&#xa0;: %2&#xa0;: la valeur peut être %3&#xa0;: indiquez son type</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1&#xa0;: aucune ligne de somme de contrôle correctement formatée</translation>
    </message>
</context>
<context>
    <name>ListSaving</name>
    <message>
        <source>Save Error</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 values, GNU form as sha256sum writes it (*)</source>
        <translation>Valeurs %1, au format GNU de sha256sum (*)</translation>
    </message>
    <message>
        <source>BSD tags, every digest and checksum (*)</source>
        <translation>Balises BSD, toutes les empreintes et sommes de contrôle (*)</translation>
    </message>
    <message>
        <source>SFV, CRC-32 values (*.sfv)</source>
        <translation>SFV, valeurs CRC-32 (*.sfv)</translation>
    </message>
    <message>
        <source>ed2k links (*.ed2k)</source>
        <translation>Liens ed2k (*.ed2k)</translation>
    </message>
    <message>
        <source>Save Checksum File</source>
        <translation>Enregistrer le fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 holds %2 of the files. Left out:
%3</source>
        <translation>%1 contient %2 des fichiers. Laissés de côté&#xa0;:
%3</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ListSettings</name>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Enregistrer la configuration</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 ÉCHEC</translation>
    </message>
    <message>
        <source>%1 same</source>
        <translation>%1 identique</translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation>%1 différent</translation>
    </message>
    <message>
        <source>%1 only in first</source>
        <translation>%1 seulement dans le premier</translation>
    </message>
    <message>
        <source>%1 only in second</source>
        <translation>%1 seulement dans le second</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>%1 not readable</source>
        <translation>%1 illisible</translation>
    </message>
    <message>
        <source>%1 not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 not computed</source>
        <translation>%1 non calculé</translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation>%1 non vérifié</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 terminé</translation>
    </message>
    <message>
        <source>%1 being read</source>
        <translation>%1 en lecture</translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation>%1 en attente</translation>
    </message>
    <message>
        <source>1 line not understood</source>
        <translation>1 ligne non comprise</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines not understood</source>
        <translation>
            <numerusform>%1 ligne non comprise</numerusform>
            <numerusform>%1 lignes non comprises</numerusform>
        </translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 OK</numerusform>
            <numerusform>%1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 ÉCHEC</numerusform>
            <numerusform>%1 ÉCHECS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 same</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 identique</numerusform>
            <numerusform>%1 identiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 differ</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 différent</numerusform>
            <numerusform>%1 différents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in first</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 seulement dans le premier</numerusform>
            <numerusform>%1 seulement dans le premier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in second</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 seulement dans le second</numerusform>
            <numerusform>%1 seulement dans le second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 manquant</numerusform>
            <numerusform>%1 manquants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not readable</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 illisible</numerusform>
            <numerusform>%1 illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not regular files</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 n’est pas un fichier ordinaire</numerusform>
            <numerusform>%1 ne sont pas des fichiers ordinaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not computed</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 non calculé</numerusform>
            <numerusform>%1 non calculés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not verified</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 non vérifié</numerusform>
            <numerusform>%1 non vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 done</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 terminé</numerusform>
            <numerusform>%1 terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 being read</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 en lecture</numerusform>
            <numerusform>%1 en lecture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 waiting</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 en attente</numerusform>
            <numerusform>%1 en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>Talvex - Files</source>
        <translation>Talvex - Fichiers</translation>
    </message>
    <message>
        <source>Talvex - %1</source>
        <translation>Talvex - %1</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>selon la liste</translation>
    </message>
    <message>
        <source>Talvex - Verify %1</source>
        <translation>Talvex - Vérifier %1</translation>
    </message>
    <message>
        <source>in the second folder</source>
        <translation>dans le second dossier</translation>
    </message>
    <message>
        <source>Talvex - Compare %1 and %2</source>
        <translation>Talvex - Comparer %1 et %2</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Size of the selected file or text string.</source>
        <translation>Taille du fichier ou du texte choisi.</translation>
    </message>
    <message>
        <source>Type of item to hash.</source>
        <translation>Nature de l’élément à hacher.</translation>
    </message>
    <message>
        <source>Processor priority of the worker thread.</source>
        <translation>Priorité processeur du fil de calcul.</translation>
    </message>
    <message>
        <source>Status of current operation.</source>
        <translation>État de l’opération en cours.</translation>
    </message>
    <message>
        <source>Calculate selected hashes for the currently entered data.</source>
        <translation>Calculer les empreintes choisies pour les données saisies.</translation>
    </message>
    <message>
        <source>Stop the run in progress; its values so far stay.</source>
        <translation>Arrêter le calcul en cours&#xa0;; les valeurs déjà obtenues restent.</translation>
    </message>
    <message>
        <source>Analyzing:</source>
        <translation>Entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a file path or text string here.</source>
        <translation>Saisissez ici un chemin de fichier ou un texte.</translation>
    </message>
    <message>
        <source>Input file or text</source>
        <translation>Fichier ou texte d’entrée</translation>
    </message>
    <message>
        <source>Open a file to hash.</source>
        <translation>Ouvrir un fichier à hacher.</translation>
    </message>
    <message>
        <source>Open the input file</source>
        <translation>Ouvrir le fichier d’entrée</translation>
    </message>
    <message>
        <source>Compare To:</source>
        <translation>Comparer&#xa0;:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file to be compared with the original file.</source>
        <translation>FACULTATIF&#xa0;: saisissez un fichier à comparer avec le fichier original.</translation>
    </message>
    <message>
        <source>Comparison file or value</source>
        <translation>Fichier ou valeur de comparaison</translation>
    </message>
    <message>
        <source>Open a file to compare with the original.</source>
        <translation>Ouvrir un fichier à comparer avec l’original.</translation>
    </message>
    <message>
        <source>Open the comparison file</source>
        <translation>Ouvrir le fichier de comparaison</translation>
    </message>
    <message>
        <source>HMAC:</source>
        <translation>HMAC&#x202f;:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file or text to use as an HMAC key.</source>
        <translation>FACULTATIF&#xa0;: saisissez un fichier ou un texte servant de clé HMAC.</translation>
    </message>
    <message>
        <source>HMAC key</source>
        <translation>Clé HMAC</translation>
    </message>
    <message>
        <source>Open a file use as an HMAC key.</source>
        <translation>Ouvrir un fichier servant de clé HMAC.</translation>
    </message>
    <message>
        <source>Open the HMAC key file</source>
        <translation>Ouvrir le fichier de clé HMAC</translation>
    </message>
    <message>
        <source>Open a file to use as an HMAC key.</source>
        <translation>Ouvrir un fichier servant de clé HMAC.</translation>
    </message>
    <message>
        <source>Hash types</source>
        <translation>Types d’empreinte</translation>
    </message>
    <message>
        <source>One stop of the Tab key: the arrow keys move between the rows and their controls.</source>
        <translation>Un seul arrêt de la touche Tab&#xa0;: les flèches passent d’une ligne et d’un contrôle à l’autre.</translation>
    </message>
    <message>
        <source>Scroll the hash types</source>
        <translation>Faire défiler les types d’empreinte</translation>
    </message>
    <message>
        <source>Scroll the hash types sideways</source>
        <translation>Faire défiler les types d’empreinte horizontalement</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Comparison Size:</source>
        <translation>Taille comparée&#xa0;:</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Comparison Size</source>
        <translation>Taille du fichier de comparaison</translation>
    </message>
    <message>
        <source>Size of the comparison file.</source>
        <translation>Taille du fichier de comparaison.</translation>
    </message>
    <message>
        <source>Hash Object:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Worker priorities</source>
        <translation>Priorités du fil de calcul</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Hash It!</source>
        <translation>Calculer&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Type Config</source>
        <translation>Configuration des &amp;types</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Enregistrer la &amp;configuration</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Enregistrer les &amp;données</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;HMAC Type</source>
        <translation>Type &amp;HMAC</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Compare To</source>
        <translation>&amp;Comparer à</translation>
    </message>
    <message>
        <source>&amp;Hash Value</source>
        <translation>&amp;Empreinte</translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation>&amp;Mémoriser la position de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>EN COURS</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ReadRate</name>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Fichier d’entrée</translation>
    </message>
    <message>
        <source>Comparison file</source>
        <translation>Fichier de comparaison</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Fichier de clé</translation>
    </message>
    <message>
        <source> of %1 read (%2%)</source>
        <translation> sur %1 lus (%2&#xa0;%)</translation>
    </message>
    <message>
        <source> read</source>
        <translation> lus</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>the comparison file is the input file itself</source>
        <translation>le fichier de comparaison est le fichier d’entrée lui-même</translation>
    </message>
    <message>
        <source>there is no text to hash</source>
        <translation>il n’y a aucun texte à hacher</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>No file name given</source>
        <translation>Aucun nom de fichier indiqué</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>Impossible d’enregistrer le rapport dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>The desktop could not open the folder %1.</source>
        <translation>L’environnement de bureau n’a pas pu ouvrir le dossier %1.</translation>
    </message>
</context>
<context>
    <name>RowLayout</name>
    <message>
        <source>Launch Original ED2K link.</source>
        <translation>Ouvrir le lien ED2K original.</translation>
    </message>
    <message>
        <source>Launch Comparison ED2K link.</source>
        <translation>Ouvrir le lien ED2K comparé.</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>en lecture</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>non calculé</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>same</source>
        <translation>identique</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>différent</translation>
    </message>
    <message>
        <source>only in first</source>
        <translation>seulement dans le premier</translation>
    </message>
    <message>
        <source>only in second</source>
        <translation>seulement dans le second</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non vérifié</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>matches the comparison</source>
        <translation>correspond à la comparaison</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <source>not this type</source>
        <translation>pas de ce type</translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>No hash type is selected. Tick the types to compute, or right-click the rows and choose Select All; File &gt; Type Config chooses which rows are shown.</source>
        <translation>Aucun type d’empreinte n’est choisi. Cochez les types à calculer, ou faites un clic droit sur les lignes et choisissez «&#xa0;Tout sélectionner&#xa0;»&#xa0;; Fichier &gt; Configuration des types choisit les lignes affichées.</translation>
    </message>
    <message>
        <source>not computed: an empty file has no ED2K hash</source>
        <translation>non calculé&#xa0;: un fichier vide n’a pas d’empreinte ED2K</translation>
    </message>
    <message>
        <source>not computed: %1</source>
        <translation>non calculé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RunFailure</name>
    <message>
        <source>the text</source>
        <translation>le texte</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>Cannot hash %1: out of memory</source>
        <translation>Impossible de hacher %1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>Impossible d’utiliser %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot hash %1: %2</source>
        <translation>Impossible de hacher %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Computing %1 of %2</source>
        <translation>Calcul de %1 pour %2</translation>
    </message>
    <message>
        <source>; %1 of %2 was computed</source>
        <translation>&#xa0;; %1 sur %2 a été calculé</translation>
    </message>
    <message numerus="yes">
        <source>; %1 of %2 were computed</source>
        <translation>
            <numerusform>&#xa0;; %1 sur %2 a été calculé</numerusform>
            <numerusform>&#xa0;; %1 sur %2 ont été calculés</numerusform>
        </translation>
    </message>
    <message>
        <source>The verdicts shown are of the previous comparison, not of the one the boxes name now</source>
        <translation>Les résultats affichés sont ceux de la comparaison précédente, pas de celle que les champs indiquent maintenant</translation>
    </message>
    <message>
        <source>The values shown are of the previous input, %1, not of what the boxes name now</source>
        <translation>Les valeurs affichées sont celles de l’entrée précédente, %1, pas de ce que les champs indiquent maintenant</translation>
    </message>
    <message>
        <source>verdict of the previous comparison</source>
        <translation>résultat de la comparaison précédente</translation>
    </message>
    <message>
        <source>value of the previous input, %1</source>
        <translation>valeur de l’entrée précédente, %1</translation>
    </message>
    <message>
        <source>%1 computed for %2</source>
        <translation>Calcul terminé pour %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>no type could be compared with the comparison file</source>
        <translation>aucun type n’a pu être comparé avec le fichier de comparaison</translation>
    </message>
    <message>
        <source>%1 of %2 matches the comparison file</source>
        <translation>%1 sur %2 correspond au fichier de comparaison</translation>
    </message>
    <message>
        <source>%1 matches the value</source>
        <translation>%1 correspond à la valeur</translation>
    </message>
    <message>
        <source>no type matches the value; none of the selected types has values of its length and digits</source>
        <translation>aucun type ne correspond à la valeur&#xa0;; aucun des types choisis n’a de valeurs de cette longueur et de ces chiffres</translation>
    </message>
    <message>
        <source>no type matches the value</source>
        <translation>aucun type ne correspond à la valeur</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>le texte</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 match the comparison file</source>
        <translation>
            <numerusform>%1 sur %2 correspond au fichier de comparaison</numerusform>
            <numerusform>%1 sur %2 correspondent au fichier de comparaison</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 match the value</source>
        <translation>
            <numerusform>%1 correspond à la valeur</numerusform>
            <numerusform>%1 correspondent à la valeur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (un lien vers %2)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid path.
%1</source>
        <translation>Chemin invalide.
%1</translation>
    </message>
    <message>
        <source>The settings document has no root element.</source>
        <translation>Le document de paramètres n’a pas d’élément racine.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <translation>il dépasse 16 Mio</translation>
    </message>
    <message>
        <source>Cannot write %1: as saved, %2</source>
        <translation>Impossible d’écrire %1&#xa0;: tel qu’enregistré, %2</translation>
    </message>
    <message>
        <source>Cannot keep the previous settings as %1: %2</source>
        <translation>Impossible de conserver les paramètres précédents sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The settings were written to %1, but its folder could not be flushed to the disk: %2. A crash now could still bring the previous settings back.</source>
        <translation>Les paramètres ont été écrits dans %1, mais son dossier n’a pas pu être vidé sur le disque&#xa0;: %2. Un plantage maintenant pourrait encore ramener les paramètres précédents.</translation>
    </message>
    <message>
        <source>%1 held classic INI text. It now holds the same settings as XML; the previous text was kept as %2.</source>
        <translation>%1 contenait du texte INI classique. Il contient maintenant les mêmes paramètres en XML&#xa0;; le texte précédent a été conservé sous %2.</translation>
    </message>
    <message>
        <source>Some section names differed only in characters an XML file cannot hold; these were numbered to keep them apart: [%1].</source>
        <translation>Certains noms de section ne différaient que par des caractères qu’un fichier XML ne peut pas contenir&#xa0;; ils ont été numérotés pour les distinguer&#xa0;: [%1].</translation>
    </message>
    <message>
        <source>Some item keys differed only in characters an XML file cannot hold; these were numbered to keep them apart within their section: %1.</source>
        <translation>Certaines clés ne différaient que par des caractères qu’un fichier XML ne peut pas contenir&#xa0;; elles ont été numérotées pour les distinguer dans leur section&#xa0;: %1.</translation>
    </message>
    <message>
        <source>1 character that an XML file cannot hold was left out of %1.</source>
        <translation>1 caractère qu’un fichier XML ne peut pas contenir a été omis de %1.</translation>
    </message>
    <message>
        <source>%1 characters that an XML file cannot hold were left out of %2.</source>
        <translation>%1 caractères qu’un fichier XML ne peut pas contenir ont été omis de %2.</translation>
    </message>
    <message>
        <source>%1 belonged to %2; the saved file belongs to %3, as the system did not let it keep the owner and group: %4.</source>
        <translation>%1 appartenait à %2&#xa0;; le fichier enregistré appartient à %3, car le système n’a pas permis de conserver le propriétaire et le groupe&#xa0;: %4.</translation>
    </message>
    <message>
        <source>No settings file is named.</source>
        <translation>Aucun fichier de paramètres n’est indiqué.</translation>
    </message>
    <message>
        <source>its elements are nested more than %1 levels deep</source>
        <translation>ses éléments sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>ce n’est pas du XML bien formé (ligne %1, colonne %2&#xa0;: %3)</translation>
    </message>
</context>
<context>
    <name>SignatureView</name>
    <message>
        <source>clearsigned</source>
        <translation>signé en clair</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>Not signed: there is no signature beside the checksum file, and it is not clearsigned. Its values say only what its maker wrote.</source>
        <translation>Non signé&#xa0;: aucune signature n’accompagne le fichier de sommes de contrôle, et il n’est pas signé en clair. Ses valeurs ne disent que ce que son auteur a écrit.</translation>
    </message>
    <message>
        <source>Good signature</source>
        <translation>Signature valide</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>, key fingerprint %1 (%2)</source>
        <translation>, empreinte de clé %1 (%2)</translation>
    </message>
    <message>
        <source>BAD signature (%1): %2. The checksum file is not what was signed, so none of its files is verified.</source>
        <translation>Signature INVALIDE (%1)&#xa0;: %2. Le fichier de sommes de contrôle n’est pas celui qui a été signé, aucun de ses fichiers n’est donc vérifié.</translation>
    </message>
    <message>
        <source>Signed (%1), but not by a key in your keyring: no public key %2. The files are checked, but who made the list is not known.</source>
        <translation>Signé (%1), mais pas par une clé de votre trousseau&#xa0;: pas de clé publique %2. Les fichiers sont vérifiés, mais l’auteur de la liste est inconnu.</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>How the last run ended</source>
        <translation>Comment le dernier calcul s’est terminé</translation>
    </message>
</context>
<context>
    <name>TypeConfig</name>
    <message>
        <source>Hash Type Configuration</source>
        <translation>Configuration des types d’empreinte</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>TypeCountBar</name>
    <message>
        <source>%1 of %2 types done</source>
        <translation>Types terminés&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ValueMenu</name>
    <message>
        <source>Copy Original %1</source>
        <translation>Copier la valeur %1 originale</translation>
    </message>
    <message>
        <source>Copy Comparison %1</source>
        <translation>Copier la valeur %1 de comparaison</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Error, application not installed properly!</source>
        <translation>Erreur&#xa0;: l’application n’est pas correctement installée&#xa0;!</translation>
    </message>
    <message>
        <source>The registry file %1 names no Install_Dir.</source>
        <translation>Le fichier de registre %1 n’indique aucun Install_Dir.</translation>
    </message>
    <message>
        <source>The registry file %1 is missing.</source>
        <translation>Le fichier de registre %1 est absent.</translation>
    </message>
    <message>
        <source> This command writes it for your user:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</source>
        <translation> Cette commande l’écrit pour votre utilisateur&#xa0;:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</translation>
    </message>
    <message>
        <source>%1
%2
The settings are read from and saved to %3.</source>
        <translation>%1
%2
Les paramètres sont lus depuis %3 et enregistrés dans ce fichier.</translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it, perhaps by another Talvex window.

Overwrite it with this window&apos;s settings, or reload the settings it holds into this window?</source>
        <translation>%1 a été modifié depuis que cette fenêtre l’a lu ou enregistré pour la dernière fois, peut-être par une autre fenêtre de Talvex.

L’écraser avec les paramètres de cette fenêtre, ou recharger dans cette fenêtre les paramètres qu’il contient&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>The settings were saved to %1, in the current folder, as the registry could not be read:
%2</source>
        <translation>Les paramètres ont été enregistrés dans %1, dans le dossier courant, car le registre n’a pas pu être lu&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>talvex::TalvexGUI</name>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>[Type Here]</source>
        <translation>[Saisir ici]</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
</TS>
