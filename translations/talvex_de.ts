<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Talvex Suite 6.0.0</source>
        <translation>Über Talvex Suite 6.0.0</translation>
    </message>
    <message>
        <source>Version 6.0.0</source>
        <translation>Version 6.0.0</translation>
    </message>
    <message>
        <source>Product Home Page</source>
        <translation>Produktwebseite</translation>
    </message>
    <message>
        <source>Talvex Support</source>
        <translation>Talvex-Support</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error, no web browser could open %1!</source>
        <translation>Fehler: Kein Webbrowser konnte %1 öffnen!</translation>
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
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3 of %4 files</source>
        <translation>%1 von %2, %3 von %4 Dateien</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 char</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>%1 chars</source>
        <translation>
            <numerusform>%1 Zeichen</numerusform>
            <numerusform>%1 Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 Typ</translation>
    </message>
    <message numerus="yes">
        <source>%1 types</source>
        <translation>
            <numerusform>%1 Typ</numerusform>
            <numerusform>%1 Typen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLauncher</name>
    <message>
        <source>Launch Error</source>
        <translation>Startfehler</translation>
    </message>
    <message>
        <source>System could not find a program to accept ED2K Link.
Please install eDonkey compatible software to take advantage of this feature.</source>
        <translation>Das System hat kein Programm gefunden, das den ED2K-Link annimmt.
Bitte installieren Sie eine eDonkey-kompatible Software, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error, help file not found!</source>
        <translation>Fehler: Hilfedatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Error, no program could open the help file!
The file is %1</source>
        <translation>Fehler: Kein Programm konnte die Hilfedatei öffnen!
Die Datei ist %1</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is empty, so it gives no HMAC key</source>
        <translation>sie ist leer und ergibt daher keinen HMAC-Schlüssel</translation>
    </message>
    <message>
        <source>it holds no hexadecimal digit, so it gives no HMAC key</source>
        <translation>sie enthält keine Hexadezimalziffer und ergibt daher keinen HMAC-Schlüssel</translation>
    </message>
    <message>
        <source>it holds a single hexadecimal digit, and a key byte takes two</source>
        <translation>sie enthält nur eine Hexadezimalziffer, ein Schlüsselbyte braucht aber zwei</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written in an SFV list</source>
        <translation>ein Name mit Zeilenende kann nicht in eine SFV-Liste geschrieben werden</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written as an ed2k link</source>
        <translation>ein Name mit Zeilenende kann nicht als ed2k-Link geschrieben werden</translation>
    </message>
    <message>
        <source>an ed2k link names the file alone, so a file in another folder than the list cannot be listed by one</source>
        <translation>ein ed2k-Link nennt nur die Datei, daher kann eine Datei in einem anderen Ordner als die Liste nicht mit ihm aufgeführt werden</translation>
    </message>
    <message>
        <source>it has no %1 value</source>
        <translation>sie hat keinen %1-Wert</translation>
    </message>
    <message>
        <source>it has no value</source>
        <translation>sie hat keinen Wert</translation>
    </message>
    <message>
        <source>---&gt; Enter Text To Hash &lt;---</source>
        <translation>---&gt; Text zum Hashen eingeben &lt;---</translation>
    </message>
    <message>
        <source>Invalid File Name!</source>
        <translation>Ungültiger Dateiname!</translation>
    </message>
    <message>
        <source>Same file selected.</source>
        <translation>Dieselbe Datei gewählt.</translation>
    </message>
    <message>
        <source>Invalid HMAC File!</source>
        <translation>Ungültige HMAC-Datei!</translation>
    </message>
</context>
<context>
    <name>HashRowPanel</name>
    <message>
        <source>Copy %1 to clipboard.</source>
        <translation>%1 in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy %1 value</source>
        <translation>%1-Wert kopieren</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1-Wert</translation>
    </message>
</context>
<context>
    <name>InputBoxes</name>
    <message>
        <source>OPTIONAL: Enter the hash value the original file is expected to have.</source>
        <translation>OPTIONAL: Geben Sie den Hashwert ein, den die Originaldatei haben soll.</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>--verify takes one checksum file</source>
        <translation>--verify erwartet genau eine Prüfsummendatei</translation>
    </message>
</context>
<context>
    <name>LinesDialog</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Nicht verstandene Zeilen</translation>
    </message>
    <message>
        <source>1 line of the checksum file is not a checksum line this program can verify; it was not used.</source>
        <translation>1 Zeile der Prüfsummendatei ist keine Prüfsummenzeile, die dieses Programm prüfen kann; sie wurde nicht verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the checksum file are not checksum lines this program can verify; they were not used.</source>
        <translation>
            <numerusform>%n Zeile der Prüfsummendatei ist keine Prüfsummenzeile, die dieses Programm prüfen kann; sie wurde nicht verwendet.</numerusform>
            <numerusform>%n Zeilen der Prüfsummendatei sind keine Prüfsummenzeilen, die dieses Programm prüfen kann; sie wurden nicht verwendet.</numerusform>
        </translation>
    </message>
    <message>
        <source> The first %1 are shown.</source>
        <translation> Die ersten %1 werden angezeigt.</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Nicht verstandene Zeilen</translation>
    </message>
</context>
<context>
    <name>ListDialogs</name>
    <message>
        <source>Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;All Files (*)</source>
        <translation>Prüfsummendateien (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Hash Files</source>
        <translation>Dateien hashen</translation>
    </message>
    <message>
        <source>Hash Folder</source>
        <translation>Ordner hashen</translation>
    </message>
    <message>
        <source>Verify Checksum File</source>
        <translation>Prüfsummendatei prüfen</translation>
    </message>
    <message>
        <source>Compare Folders: First Folder</source>
        <translation>Ordner vergleichen: erster Ordner</translation>
    </message>
    <message>
        <source>Compare Folders: Second Folder</source>
        <translation>Ordner vergleichen: zweiter Ordner</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Which files the list shows.</source>
        <translation>Welche Dateien die Liste zeigt.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Gelesene Bytes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop reading the files (Esc).</source>
        <translation>Das Lesen der Dateien anhalten (Esc).</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>Prüfsummendatei &amp;prüfen...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Folders...</source>
        <translation>Ordner &amp;vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Save Checksum File...</source>
        <translation>Prüfsummendatei &amp;speichern...</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>&amp;Bericht speichern...</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>&amp;Konfiguration speichern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation>Wert &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy as Checksum &amp;Line</source>
        <translation>Als Prüfsummen&amp;zeile kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alle kopieren</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Übergeordneten &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation>Er&amp;neut prüfen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Failed</source>
        <translation>&amp;Fehlgeschlagene zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Missing</source>
        <translation>Fe&amp;hlende zeigen</translation>
    </message>
    <message>
        <source>Lines &amp;Not Understood...</source>
        <translation>&amp;Nicht verstandene Zeilen...</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Typen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 bytes %2</source>
        <translation>
            <numerusform>, %1 Byte %2</numerusform>
            <numerusform>, %1 Bytes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>nicht berechnet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>ListOpening</name>
    <message>
        <source>&amp;Hash Files...</source>
        <translation>Dateien &amp;hashen...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>Prüfsummendatei &amp;prüfen...</translation>
    </message>
    <message>
        <source>Compare &amp;Folders...</source>
        <translation>&amp;Ordner vergleichen...</translation>
    </message>
</context>
<context>
    <name>ListReports</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: holds binary data, not a checksum list</source>
        <translation>%1: enthält Binärdaten, keine Prüfsummenliste</translation>
    </message>
    <message>
        <source>%1: is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)</source>
        <translation>%1: ist UTF-16-Text; eine Prüfsummenliste wird als UTF-8 (oder anderer 8-Bit-Text) gelesen</translation>
    </message>
    <message>
        <source>%1: has a line longer than any checksum line</source>
        <translation>%1: hat eine Zeile, die länger ist als jede Prüfsummenzeile</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2: the value can be %3: name its type</source>
        <translation>%1: %2: der Wert kann %3 sein: nennen Sie seinen Typ</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: keine korrekt formatierten Prüfsummenzeilen gefunden</translation>
    </message>
</context>
<context>
    <name>ListSaving</name>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 values, GNU form as sha256sum writes it (*)</source>
        <translation>%1-Werte, GNU-Form wie von sha256sum (*)</translation>
    </message>
    <message>
        <source>BSD tags, every digest and checksum (*)</source>
        <translation>BSD-Tags, alle Hashwerte und Prüfsummen (*)</translation>
    </message>
    <message>
        <source>SFV, CRC-32 values (*.sfv)</source>
        <translation>SFV, CRC-32-Werte (*.sfv)</translation>
    </message>
    <message>
        <source>ed2k links (*.ed2k)</source>
        <translation>ed2k-Links (*.ed2k)</translation>
    </message>
    <message>
        <source>Save Checksum File</source>
        <translation>Prüfsummendatei speichern</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 holds %2 of the files. Left out:
%3</source>
        <translation>%1 enthält %2 der Dateien. Ausgelassen:
%3</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ListSettings</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Konfiguration speichern</translation>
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
        <translation>%1 FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>%1 same</source>
        <translation>%1 gleich</translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation>%1 verschieden</translation>
    </message>
    <message>
        <source>%1 only in first</source>
        <translation>%1 nur im ersten</translation>
    </message>
    <message>
        <source>%1 only in second</source>
        <translation>%1 nur im zweiten</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 not readable</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 not a regular file</source>
        <translation>%1 keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 not computed</source>
        <translation>%1 nicht berechnet</translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation>%1 nicht geprüft</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 fertig</translation>
    </message>
    <message>
        <source>%1 being read</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation>%1 wartet</translation>
    </message>
    <message>
        <source>1 line not understood</source>
        <translation>1 Zeile nicht verstanden</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines not understood</source>
        <translation>
            <numerusform>%1 Zeile nicht verstanden</numerusform>
            <numerusform>%1 Zeilen nicht verstanden</numerusform>
        </translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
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
            <numerusform>%1 FEHLGESCHLAGEN</numerusform>
            <numerusform>%1 FEHLGESCHLAGEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 same</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 gleich</numerusform>
            <numerusform>%1 gleich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 differ</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 verschieden</numerusform>
            <numerusform>%1 verschieden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in first</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 nur im ersten</numerusform>
            <numerusform>%1 nur im ersten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in second</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 nur im zweiten</numerusform>
            <numerusform>%1 nur im zweiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 fehlt</numerusform>
            <numerusform>%1 fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not readable</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 nicht lesbar</numerusform>
            <numerusform>%1 nicht lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not regular files</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 keine reguläre Datei</numerusform>
            <numerusform>%1 keine regulären Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not computed</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 nicht berechnet</numerusform>
            <numerusform>%1 nicht berechnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not verified</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 nicht geprüft</numerusform>
            <numerusform>%1 nicht geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 done</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 fertig</numerusform>
            <numerusform>%1 fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 being read</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 wird gelesen</numerusform>
            <numerusform>%1 werden gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 waiting</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 wartet</numerusform>
            <numerusform>%1 warten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>Talvex - Files</source>
        <translation>Talvex - Dateien</translation>
    </message>
    <message>
        <source>Talvex - %1</source>
        <translation>Talvex - %1</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>laut Liste</translation>
    </message>
    <message>
        <source>Talvex - Verify %1</source>
        <translation>Talvex - %1 prüfen</translation>
    </message>
    <message>
        <source>in the second folder</source>
        <translation>im zweiten Ordner</translation>
    </message>
    <message>
        <source>Talvex - Compare %1 and %2</source>
        <translation>Talvex - %1 und %2 vergleichen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Size of the selected file or text string.</source>
        <translation>Größe der gewählten Datei oder des Textes.</translation>
    </message>
    <message>
        <source>Type of item to hash.</source>
        <translation>Art der Eingabe, die gehasht wird.</translation>
    </message>
    <message>
        <source>Processor priority of the worker thread.</source>
        <translation>Prozessorpriorität des Arbeitsthreads.</translation>
    </message>
    <message>
        <source>Status of current operation.</source>
        <translation>Status des aktuellen Vorgangs.</translation>
    </message>
    <message>
        <source>Calculate selected hashes for the currently entered data.</source>
        <translation>Die gewählten Hashwerte für die eingegebenen Daten berechnen.</translation>
    </message>
    <message>
        <source>Stop the run in progress; its values so far stay.</source>
        <translation>Den laufenden Vorgang anhalten; die bisherigen Werte bleiben.</translation>
    </message>
    <message>
        <source>Analyzing:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Enter a file path or text string here.</source>
        <translation>Geben Sie hier einen Dateipfad oder einen Text ein.</translation>
    </message>
    <message>
        <source>Input file or text</source>
        <translation>Eingabedatei oder Text</translation>
    </message>
    <message>
        <source>Open a file to hash.</source>
        <translation>Eine Datei zum Hashen öffnen.</translation>
    </message>
    <message>
        <source>Open the input file</source>
        <translation>Die Eingabedatei öffnen</translation>
    </message>
    <message>
        <source>Compare To:</source>
        <translation>Vergleich:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file to be compared with the original file.</source>
        <translation>OPTIONAL: Geben Sie eine Datei ein, die mit der Originaldatei verglichen wird.</translation>
    </message>
    <message>
        <source>Comparison file or value</source>
        <translation>Vergleichsdatei oder -wert</translation>
    </message>
    <message>
        <source>Open a file to compare with the original.</source>
        <translation>Eine Datei zum Vergleich mit dem Original öffnen.</translation>
    </message>
    <message>
        <source>Open the comparison file</source>
        <translation>Die Vergleichsdatei öffnen</translation>
    </message>
    <message>
        <source>HMAC:</source>
        <translation>HMAC:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file or text to use as an HMAC key.</source>
        <translation>OPTIONAL: Geben Sie eine Datei oder einen Text als HMAC-Schlüssel ein.</translation>
    </message>
    <message>
        <source>HMAC key</source>
        <translation>HMAC-Schlüssel</translation>
    </message>
    <message>
        <source>Open a file use as an HMAC key.</source>
        <translation>Eine Datei als HMAC-Schlüssel öffnen.</translation>
    </message>
    <message>
        <source>Open the HMAC key file</source>
        <translation>Die HMAC-Schlüsseldatei öffnen</translation>
    </message>
    <message>
        <source>Open a file to use as an HMAC key.</source>
        <translation>Eine Datei als HMAC-Schlüssel öffnen.</translation>
    </message>
    <message>
        <source>Hash types</source>
        <translation>Hashtypen</translation>
    </message>
    <message>
        <source>One stop of the Tab key: the arrow keys move between the rows and their controls.</source>
        <translation>Ein Halt der Tabulatortaste: Die Pfeiltasten wechseln zwischen den Zeilen und ihren Elementen.</translation>
    </message>
    <message>
        <source>Scroll the hash types</source>
        <translation>Die Hashtypen blättern</translation>
    </message>
    <message>
        <source>Scroll the hash types sideways</source>
        <translation>Die Hashtypen seitwärts blättern</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Comparison Size:</source>
        <translation>Vergleichsgröße:</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Comparison Size</source>
        <translation>Vergleichsgröße</translation>
    </message>
    <message>
        <source>Size of the comparison file.</source>
        <translation>Größe der Vergleichsdatei.</translation>
    </message>
    <message>
        <source>Hash Object:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Worker priorities</source>
        <translation>Prioritäten des Arbeitsthreads</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Hash It!</source>
        <translation>Berechnen!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Type Config</source>
        <translation>&amp;Typkonfiguration</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>&amp;Konfiguration speichern</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>&amp;Daten speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;HMAC Type</source>
        <translation>&amp;HMAC-Art</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Compare To</source>
        <translation>&amp;Vergleichen mit</translation>
    </message>
    <message>
        <source>&amp;Hash Value</source>
        <translation>&amp;Hashwert</translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation>Fenster&amp;position merken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>LÄUFT</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ReadRate</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>Comparison file</source>
        <translation>Vergleichsdatei</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source> of %1 read (%2%)</source>
        <translation> von %1 gelesen (%2 %)</translation>
    </message>
    <message>
        <source> read</source>
        <translation> gelesen</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>the comparison file is the input file itself</source>
        <translation>die Vergleichsdatei ist die Eingabedatei selbst</translation>
    </message>
    <message>
        <source>there is no text to hash</source>
        <translation>es gibt keinen Text zum Hashen</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>No file name given</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>Der Bericht kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>The desktop could not open the folder %1.</source>
        <translation>Die Arbeitsumgebung konnte den Ordner %1 nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>RowLayout</name>
    <message>
        <source>Launch Original ED2K link.</source>
        <translation>Original-ED2K-Link starten.</translation>
    </message>
    <message>
        <source>Launch Comparison ED2K link.</source>
        <translation>Vergleichs-ED2K-Link starten.</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>wird gelesen</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>nicht berechnet</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>verschieden</translation>
    </message>
    <message>
        <source>only in first</source>
        <translation>nur im ersten</translation>
    </message>
    <message>
        <source>only in second</source>
        <translation>nur im zweiten</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>matches the comparison</source>
        <translation>stimmt mit dem Vergleich überein</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>not this type</source>
        <translation>nicht dieser Typ</translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>No hash type is selected. Tick the types to compute, or right-click the rows and choose Select All; File &gt; Type Config chooses which rows are shown.</source>
        <translation>Kein Hashtyp ist gewählt. Haken Sie die zu berechnenden Typen an oder klicken Sie mit der rechten Maustaste auf die Zeilen und wählen Sie „Alle auswählen“; Datei &gt; Typkonfiguration bestimmt, welche Zeilen angezeigt werden.</translation>
    </message>
    <message>
        <source>not computed: an empty file has no ED2K hash</source>
        <translation>nicht berechnet: eine leere Datei hat keinen ED2K-Hash</translation>
    </message>
    <message>
        <source>not computed: %1</source>
        <translation>nicht berechnet: %1</translation>
    </message>
</context>
<context>
    <name>RunFailure</name>
    <message>
        <source>the text</source>
        <translation>der Text</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>Cannot hash %1: out of memory</source>
        <translation>%1 kann nicht gehasht werden: nicht genug Speicher</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Cannot hash %1: %2</source>
        <translation>%1 kann nicht gehasht werden: %2</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Computing %1 of %2</source>
        <translation>Berechne %1 für %2</translation>
    </message>
    <message>
        <source>; %1 of %2 was computed</source>
        <translation>; %1 von %2 wurde berechnet</translation>
    </message>
    <message numerus="yes">
        <source>; %1 of %2 were computed</source>
        <translation>
            <numerusform>; %1 von %2 wurde berechnet</numerusform>
            <numerusform>; %1 von %2 wurden berechnet</numerusform>
        </translation>
    </message>
    <message>
        <source>The verdicts shown are of the previous comparison, not of the one the boxes name now</source>
        <translation>Die angezeigten Ergebnisse gehören zum vorigen Vergleich, nicht zu dem, den die Felder jetzt nennen</translation>
    </message>
    <message>
        <source>The values shown are of the previous input, %1, not of what the boxes name now</source>
        <translation>Die angezeigten Werte gehören zur vorigen Eingabe, %1, nicht zu dem, was die Felder jetzt nennen</translation>
    </message>
    <message>
        <source>verdict of the previous comparison</source>
        <translation>Ergebnis des vorigen Vergleichs</translation>
    </message>
    <message>
        <source>value of the previous input, %1</source>
        <translation>Wert der vorigen Eingabe, %1</translation>
    </message>
    <message>
        <source>%1 computed for %2</source>
        <translation>%1 berechnet für %2</translation>
    </message>
    <message>
        <source>no type could be compared with the comparison file</source>
        <translation>kein Typ konnte mit der Vergleichsdatei verglichen werden</translation>
    </message>
    <message>
        <source>%1 of %2 matches the comparison file</source>
        <translation>%1 von %2 stimmt mit der Vergleichsdatei überein</translation>
    </message>
    <message>
        <source>%1 matches the value</source>
        <translation>%1 stimmt mit dem Wert überein</translation>
    </message>
    <message>
        <source>no type matches the value; none of the selected types has values of its length and digits</source>
        <translation>kein Typ stimmt mit dem Wert überein; keiner der gewählten Typen hat Werte dieser Länge und Ziffern</translation>
    </message>
    <message>
        <source>no type matches the value</source>
        <translation>kein Typ stimmt mit dem Wert überein</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>den Text</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 match the comparison file</source>
        <translation>
            <numerusform>%1 von %2 stimmt mit der Vergleichsdatei überein</numerusform>
            <numerusform>%1 von %2 stimmen mit der Vergleichsdatei überein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 match the value</source>
        <translation>
            <numerusform>%1 stimmt mit dem Wert überein</numerusform>
            <numerusform>%1 stimmen mit dem Wert überein</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (ein Link auf %2)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Invalid path.
%1</source>
        <translation>Ungültiger Pfad.
%1</translation>
    </message>
    <message>
        <source>The settings document has no root element.</source>
        <translation>Das Einstellungsdokument hat kein Wurzelelement.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <translation>sie ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>Cannot write %1: as saved, %2</source>
        <translation>%1 kann nicht geschrieben werden: so gespeichert, %2</translation>
    </message>
    <message>
        <source>Cannot keep the previous settings as %1: %2</source>
        <translation>Die bisherigen Einstellungen können nicht als %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The settings were written to %1, but its folder could not be flushed to the disk: %2. A crash now could still bring the previous settings back.</source>
        <translation>Die Einstellungen wurden in %1 geschrieben, aber ihr Ordner konnte nicht auf die Festplatte übertragen werden: %2. Ein Absturz könnte jetzt noch die bisherigen Einstellungen zurückbringen.</translation>
    </message>
    <message>
        <source>%1 held classic INI text. It now holds the same settings as XML; the previous text was kept as %2.</source>
        <translation>%1 enthielt klassischen INI-Text. Sie enthält nun dieselben Einstellungen als XML; der bisherige Text wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Some section names differed only in characters an XML file cannot hold; these were numbered to keep them apart: [%1].</source>
        <translation>Einige Abschnittsnamen unterschieden sich nur in Zeichen, die eine XML-Datei nicht enthalten kann; sie wurden nummeriert, um sie zu unterscheiden: [%1].</translation>
    </message>
    <message>
        <source>Some item keys differed only in characters an XML file cannot hold; these were numbered to keep them apart within their section: %1.</source>
        <translation>Einige Schlüssel unterschieden sich nur in Zeichen, die eine XML-Datei nicht enthalten kann; sie wurden nummeriert, um sie in ihrem Abschnitt zu unterscheiden: %1.</translation>
    </message>
    <message>
        <source>1 character that an XML file cannot hold was left out of %1.</source>
        <translation>1 Zeichen, das eine XML-Datei nicht enthalten kann, wurde in %1 ausgelassen.</translation>
    </message>
    <message>
        <source>%1 characters that an XML file cannot hold were left out of %2.</source>
        <translation>%1 Zeichen, die eine XML-Datei nicht enthalten kann, wurden in %2 ausgelassen.</translation>
    </message>
    <message>
        <source>%1 belonged to %2; the saved file belongs to %3, as the system did not let it keep the owner and group: %4.</source>
        <translation>%1 gehörte %2; die gespeicherte Datei gehört %3, da das System Besitzer und Gruppe nicht beibehalten ließ: %4.</translation>
    </message>
    <message>
        <source>No settings file is named.</source>
        <translation>Keine Einstellungsdatei angegeben.</translation>
    </message>
    <message>
        <source>its elements are nested more than %1 levels deep</source>
        <translation>ihre Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>sie ist kein wohlgeformtes XML (Zeile %1, Spalte %2: %3)</translation>
    </message>
</context>
<context>
    <name>SignatureView</name>
    <message>
        <source>clearsigned</source>
        <translation>klartextsigniert</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Not signed: there is no signature beside the checksum file, and it is not clearsigned. Its values say only what its maker wrote.</source>
        <translation>Nicht signiert: Neben der Prüfsummendatei liegt keine Signatur, und sie ist nicht klartextsigniert. Ihre Werte sagen nur, was ihr Ersteller geschrieben hat.</translation>
    </message>
    <message>
        <source>Good signature</source>
        <translation>Gültige Signatur</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>, key fingerprint %1 (%2)</source>
        <translation>, Schlüssel-Fingerabdruck %1 (%2)</translation>
    </message>
    <message>
        <source>BAD signature (%1): %2. The checksum file is not what was signed, so none of its files is verified.</source>
        <translation>UNGÜLTIGE Signatur (%1): %2. Die Prüfsummendatei ist nicht die signierte, daher wird keine ihrer Dateien geprüft.</translation>
    </message>
    <message>
        <source>Signed (%1), but not by a key in your keyring: no public key %2. The files are checked, but who made the list is not known.</source>
        <translation>Signiert (%1), aber nicht mit einem Schlüssel aus Ihrem Schlüsselbund: kein öffentlicher Schlüssel %2. Die Dateien werden geprüft, doch wer die Liste erstellt hat, ist unbekannt.</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>How the last run ended</source>
        <translation>Wie der letzte Vorgang endete</translation>
    </message>
</context>
<context>
    <name>TypeConfig</name>
    <message>
        <source>Hash Type Configuration</source>
        <translation>Hashtypen konfigurieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TypeCountBar</name>
    <message>
        <source>%1 of %2 types done</source>
        <translation>%1 von %2 Typen fertig</translation>
    </message>
</context>
<context>
    <name>ValueMenu</name>
    <message>
        <source>Copy Original %1</source>
        <translation>Original-%1 kopieren</translation>
    </message>
    <message>
        <source>Copy Comparison %1</source>
        <translation>Vergleichs-%1 kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Error, application not installed properly!</source>
        <translation>Fehler: Die Anwendung ist nicht richtig installiert!</translation>
    </message>
    <message>
        <source>The registry file %1 names no Install_Dir.</source>
        <translation>Die Registry-Datei %1 nennt kein Install_Dir.</translation>
    </message>
    <message>
        <source>The registry file %1 is missing.</source>
        <translation>Die Registry-Datei %1 fehlt.</translation>
    </message>
    <message>
        <source> This command writes it for your user:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</source>
        <translation> Dieser Befehl schreibt sie für Ihren Benutzer:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</translation>
    </message>
    <message>
        <source>%1
%2
The settings are read from and saved to %3.</source>
        <translation>%1
%2
Die Einstellungen werden aus %3 gelesen und dort gespeichert.</translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it, perhaps by another Talvex window.

Overwrite it with this window&apos;s settings, or reload the settings it holds into this window?</source>
        <translation>%1 wurde geändert, seit dieses Fenster die Datei zuletzt gelesen oder gespeichert hat, vielleicht von einem anderen Talvex-Fenster.

Mit den Einstellungen dieses Fensters überschreiben oder die darin gespeicherten Einstellungen in dieses Fenster neu laden?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>The settings were saved to %1, in the current folder, as the registry could not be read:
%2</source>
        <translation>Die Einstellungen wurden in %1 im aktuellen Ordner gespeichert, da die Registry nicht gelesen werden konnte:
%2</translation>
    </message>
</context>
<context>
    <name>talvex::TalvexGUI</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>[Type Here]</source>
        <translation>[Hier eingeben]</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
