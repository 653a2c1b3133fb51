<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Talvex Suite 6.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 6.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvex Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, no web browser could open %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2, %3 of %4 files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 char</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 chars</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 types</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLauncher</name>
    <message>
        <source>Launch Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System could not find a program to accept ED2K Link.
Please install eDonkey compatible software to take advantage of this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, help file not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, no program could open the help file!
The file is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HashRowPanel</name>
    <message>
        <source>Copy %1 to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputBoxes</name>
    <message>
        <source>OPTIONAL: Enter the hash value the original file is expected to have.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>--verify takes one checksum file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinesDialog</name>
    <message>
        <source>Lines Not Understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the checksum file is not a checksum line this program can verify; it was not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the checksum file are not checksum lines this program can verify; they were not used.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> The first %1 are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDialogs</name>
    <message>
        <source>Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Checksum File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Folders: First Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Folders: Second Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>S&amp;how:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which files the list shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop reading the files (Esc).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare Folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Checksum File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Checksum &amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines &amp;Not Understood...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 bytes %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListOpening</name>
    <message>
        <source>&amp;Hash Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;Folders...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSaving</name>
    <message>
        <source>Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values, GNU form as sha256sum writes it (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSD tags, every digest and checksum (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFV, CRC-32 values (*.sfv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ed2k links (*.ed2k)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Checksum File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 of the files. Left out:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSettings</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>%1 OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 only in first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 only in second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 lines not understood</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 same</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 differ</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in first</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in second</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not readable</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not regular files</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not computed</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not verified</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 done</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 being read</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 waiting</source>
        <comment>more than one</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>Talvex - Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvex - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvex - Verify %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the second folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvex - Compare %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Size of the selected file or text string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of item to hash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor priority of the worker thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of current operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate selected hashes for the currently entered data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run in progress; its values so far stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a file path or text string here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a file to hash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file to be compared with the original file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison file or value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a file to compare with the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the comparison file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file or text to use as an HMAC key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMAC key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a file use as an HMAC key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the HMAC key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a file to use as an HMAC key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One stop of the Tab key: the arrow keys move between the rows and their controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the hash types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the hash types sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the comparison file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash It!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HMAC Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hash Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadRate</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of %1 read (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>the comparison file is the input file itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no text to hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>No file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not open the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowLayout</name>
    <message>
        <source>Launch Original ED2K link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Comparison ED2K link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only in first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only in second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not verified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>matches the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not this type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>No hash type is selected. Tick the types to compute, or right-click the rows and choose Select All; File &gt; Type Config chooses which rows are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed: an empty file has no ED2K hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 of %2 was computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>; %1 of %2 were computed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The verdicts shown are of the previous comparison, not of the one the boxes name now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values shown are of the previous input, %1, not of what the boxes name now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verdict of the previous comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value of the previous input, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 computed for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no type could be compared with the comparison file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 matches the comparison file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no type matches the value; none of the selected types has values of its length and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no type matches the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 match the comparison file</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 match the value</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureView</name>
    <message>
        <source>clearsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not signed: there is no signature beside the checksum file, and it is not clearsigned. Its values say only what its maker wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, key fingerprint %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD signature (%1): %2. The checksum file is not what was signed, so none of its files is verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed (%1), but not by a key in your keyring: no public key %2. The files are checked, but who made the list is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>How the last run ended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeConfig</name>
    <message>
        <source>Hash Type Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeCountBar</name>
    <message>
        <source>%1 of %2 types done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueMenu</name>
    <message>
        <source>Copy Original %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Comparison %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, application not installed properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry file %1 names no Install_Dir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This command writes it for your user:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
The settings are read from and saved to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it, perhaps by another Talvex window.

Overwrite it with this window&apos;s settings, or reload the settings it holds into this window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were saved to %1, in the current folder, as the registry could not be read:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvex::TalvexGUI</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Type Here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
