<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Talvex Suite 6.0.0</source>
        <translation>Acerca de Talvex Suite 6.0.0</translation>
    </message>
    <message>
        <source>Version 6.0.0</source>
        <translation>Versión 6.0.0</translation>
    </message>
    <message>
        <source>Product Home Page</source>
        <translation>Página del producto</translation>
    </message>
    <message>
        <source>Talvex Support</source>
        <translation>Soporte de Talvex</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error, no web browser could open %1!</source>
        <translation>Error: ¡ningún navegador web pudo abrir %1!</translation>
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
        <translation>, quedan %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3 of %4 files</source>
        <translation>%1 de %2, %3 de %4 archivos</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 char</source>
        <translation>%1 carácter</translation>
    </message>
    <message numerus="yes">
        <source>%1 chars</source>
        <translation>
            <numerusform>%1 carácter</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 tipo</translation>
    </message>
    <message numerus="yes">
        <source>%1 types</source>
        <translation>
            <numerusform>%1 tipo</numerusform>
            <numerusform>%1 tipos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLauncher</name>
    <message>
        <source>Launch Error</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>System could not find a program to accept ED2K Link.
Please install eDonkey compatible software to take advantage of this feature.</source>
        <translation>El sistema no encontró ningún programa que acepte el enlace ED2K.
Instale un programa compatible con eDonkey para usar esta función.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error, help file not found!</source>
        <translation>Error: ¡no se encontró el archivo de ayuda!</translation>
    </message>
    <message>
        <source>Error, no program could open the help file!
The file is %1</source>
        <translation>Error: ¡ningún programa pudo abrir el archivo de ayuda!
El archivo es %1</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is empty, so it gives no HMAC key</source>
        <translation>está vacío, así que no da ninguna clave HMAC</translation>
    </message>
    <message>
        <source>it holds no hexadecimal digit, so it gives no HMAC key</source>
        <translation>no contiene ningún dígito hexadecimal, así que no da ninguna clave HMAC</translation>
    </message>
    <message>
        <source>it holds a single hexadecimal digit, and a key byte takes two</source>
        <translation>contiene un solo dígito hexadecimal y un byte de clave necesita dos</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written in an SFV list</source>
        <translation>un nombre con un fin de línea no se puede escribir en una lista SFV</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written as an ed2k link</source>
        <translation>un nombre con un fin de línea no se puede escribir como enlace ed2k</translation>
    </message>
    <message>
        <source>an ed2k link names the file alone, so a file in another folder than the list cannot be listed by one</source>
        <translation>un enlace ed2k solo nombra el archivo, así que un archivo de otra carpeta que la de la lista no puede figurar en ella</translation>
    </message>
    <message>
        <source>it has no %1 value</source>
        <translation>no tiene valor %1</translation>
    </message>
    <message>
        <source>it has no value</source>
        <translation>no tiene ningún valor</translation>
    </message>
    <message>
        <source>---&gt; Enter Text To Hash &lt;---</source>
        <translation>---&gt; Escriba el texto del que calcular el hash &lt;---</translation>
    </message>
    <message>
        <source>Invalid File Name!</source>
        <translation>¡Nombre de archivo no válido!</translation>
    </message>
    <message>
        <source>Same file selected.</source>
        <translation>Se eligió el mismo archivo.</translation>
    </message>
    <message>
        <source>Invalid HMAC File!</source>
        <translation>¡Archivo HMAC no válido!</translation>
    </message>
</context>
<context>
    <name>HashRowPanel</name>
    <message>
        <source>Copy %1 to clipboard.</source>
        <translation>Copiar %1 al portapapeles.</translation>
    </message>
    <message>
        <source>Copy %1 value</source>
        <translation>Copiar el valor %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valor %1</translation>
    </message>
</context>
<context>
    <name>InputBoxes</name>
    <message>
        <source>OPTIONAL: Enter the hash value the original file is expected to have.</source>
        <translation>OPCIONAL: escriba el valor hash que debería tener el archivo original.</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>--verify takes one checksum file</source>
        <translation>--verify admite un solo archivo de sumas de comprobación</translation>
    </message>
</context>
<context>
    <name>LinesDialog</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Líneas no entendidas</translation>
    </message>
    <message>
        <source>1 line of the checksum file is not a checksum line this program can verify; it was not used.</source>
        <translation>1 línea del archivo de sumas de comprobación no es una línea que este programa pueda verificar; no se usó.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the checksum file are not checksum lines this program can verify; they were not used.</source>
        <translation>
            <numerusform>%n línea del archivo de sumas de comprobación no es una línea que este programa pueda verificar; no se usó.</numerusform>
            <numerusform>%n líneas del archivo de sumas de comprobación no son líneas que este programa pueda verificar; no se usaron.</numerusform>
        </translation>
    </message>
    <message>
        <source> The first %1 are shown.</source>
        <translation> Se muestran las primeras %1.</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Líneas no entendidas</translation>
    </message>
</context>
<context>
    <name>ListDialogs</name>
    <message>
        <source>Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;All Files (*)</source>
        <translation>Archivos de sumas de comprobación (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Hash Files</source>
        <translation>Calcular hashes de archivos</translation>
    </message>
    <message>
        <source>Hash Folder</source>
        <translation>Calcular hashes de una carpeta</translation>
    </message>
    <message>
        <source>Verify Checksum File</source>
        <translation>Verificar archivo de sumas de comprobación</translation>
    </message>
    <message>
        <source>Compare Folders: First Folder</source>
        <translation>Comparar carpetas: primera carpeta</translation>
    </message>
    <message>
        <source>Compare Folders: Second Folder</source>
        <translation>Comparar carpetas: segunda carpeta</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausentes</translation>
    </message>
    <message>
        <source>Which files the list shows.</source>
        <translation>Qué archivos muestra la lista.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Bytes leídos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop reading the files (Esc).</source>
        <translation>Dejar de leer los archivos (Esc).</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Añadir a&amp;rchivos...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Verificar archivo de sumas de comprobación...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Folders...</source>
        <translation>Co&amp;mparar carpetas...</translation>
    </message>
    <message>
        <source>&amp;Save Checksum File...</source>
        <translation>&amp;Guardar archivo de sumas de comprobación...</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Guardar &amp;informe...</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Guardar c&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation>&amp;Copiar valor</translation>
    </message>
    <message>
        <source>Copy as Checksum &amp;Line</source>
        <translation>Copiar como &amp;línea de suma de comprobación</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation>Comprobar de &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Mostrar &amp;todos</translation>
    </message>
    <message>
        <source>Show &amp;Failed</source>
        <translation>Mostrar &amp;fallidos</translation>
    </message>
    <message>
        <source>Show &amp;Missing</source>
        <translation>Mostrar &amp;ausentes</translation>
    </message>
    <message>
        <source>Lines &amp;Not Understood...</source>
        <translation>Líneas &amp;no entendidas...</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Tipos</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 bytes %2</source>
        <translation>
            <numerusform>, %1 byte %2</numerusform>
            <numerusform>, %1 bytes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>no calculado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ListOpening</name>
    <message>
        <source>&amp;Hash Files...</source>
        <translation>Calcular &amp;hashes de archivos...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Verificar archivo de sumas de comprobación...</translation>
    </message>
    <message>
        <source>Compare &amp;Folders...</source>
        <translation>Comparar ca&amp;rpetas...</translation>
    </message>
</context>
<context>
    <name>ListReports</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1: holds binary data, not a checksum list</source>
        <translation>%1: contiene datos binarios, no una lista de sumas de comprobación</translation>
    </message>
    <message>
        <source>%1: is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)</source>
        <translation>%1: es texto UTF-16; una lista de sumas de comprobación se lee como UTF-8 (u otro texto de 8 bits)</translation>
    </message>
    <message>
        <source>%1: has a line longer than any checksum line</source>
        <translation>%1: tiene una línea más larga que cualquier línea de suma de comprobación</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2: the value can be %3: name its type</source>
        <translation>%1: %2: el valor puede ser %3: indique su tipo</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: no se encontraron líneas de suma de comprobación con el formato correcto</translation>
    </message>
</context>
<context>
    <name>ListSaving</name>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 values, GNU form as sha256sum writes it (*)</source>
        <translation>Valores %1, en formato GNU como lo escribe sha256sum (*)</translation>
    </message>
    <message>
        <source>BSD tags, every digest and checksum (*)</source>
        <translation>Etiquetas BSD, todos los resúmenes y sumas de comprobación (*)</translation>
    </message>
    <message>
        <source>SFV, CRC-32 values (*.sfv)</source>
        <translation>SFV, valores CRC-32 (*.sfv)</translation>
    </message>
    <message>
        <source>ed2k links (*.ed2k)</source>
        <translation>Enlaces ed2k (*.ed2k)</translation>
    </message>
    <message>
        <source>Save Checksum File</source>
        <translation>Guardar archivo de sumas de comprobación</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 holds %2 of the files. Left out:
%3</source>
        <translation>%1 contiene %2 de los archivos. Omitidos:
%3</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ListSettings</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Guardar configuración</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>%1 OK</source>
        <translation>%1 correcto</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 FALLIDO</translation>
    </message>
    <message>
        <source>%1 same</source>
        <translation>%1 igual</translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation>%1 distinto</translation>
    </message>
    <message>
        <source>%1 only in first</source>
        <translation>%1 solo en la primera</translation>
    </message>
    <message>
        <source>%1 only in second</source>
        <translation>%1 solo en la segunda</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ausente</translation>
    </message>
    <message>
        <source>%1 not readable</source>
        <translation>%1 ilegible</translation>
    </message>
    <message>
        <source>%1 not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 not computed</source>
        <translation>%1 no calculado</translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation>%1 no verificado</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 terminado</translation>
    </message>
    <message>
        <source>%1 being read</source>
        <translation>%1 en lectura</translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation>%1 en espera</translation>
    </message>
    <message>
        <source>1 line not understood</source>
        <translation>1 línea no entendida</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines not understood</source>
        <translation>
            <numerusform>%1 línea no entendida</numerusform>
            <numerusform>%1 líneas no entendidas</numerusform>
        </translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 correcto</numerusform>
            <numerusform>%1 correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 FALLIDO</numerusform>
            <numerusform>%1 FALLIDOS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 same</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 igual</numerusform>
            <numerusform>%1 iguales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 differ</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 distinto</numerusform>
            <numerusform>%1 distintos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in first</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 solo en la primera</numerusform>
            <numerusform>%1 solo en la primera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in second</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 solo en la segunda</numerusform>
            <numerusform>%1 solo en la segunda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 ausente</numerusform>
            <numerusform>%1 ausentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not readable</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 ilegible</numerusform>
            <numerusform>%1 ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not regular files</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 no es un archivo normal</numerusform>
            <numerusform>%1 no son archivos normales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not computed</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 no calculado</numerusform>
            <numerusform>%1 no calculados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not verified</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 no verificado</numerusform>
            <numerusform>%1 no verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 done</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 terminado</numerusform>
            <numerusform>%1 terminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 being read</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 en lectura</numerusform>
            <numerusform>%1 en lectura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 waiting</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 en espera</numerusform>
            <numerusform>%1 en espera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>Talvex - Files</source>
        <translation>Talvex - Archivos</translation>
    </message>
    <message>
        <source>Talvex - %1</source>
        <translation>Talvex - %1</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>según la lista</translation>
    </message>
    <message>
        <source>Talvex - Verify %1</source>
        <translation>Talvex - Verificar %1</translation>
    </message>
    <message>
        <source>in the second folder</source>
        <translation>en la segunda carpeta</translation>
    </message>
    <message>
        <source>Talvex - Compare %1 and %2</source>
        <translation>Talvex - Comparar %1 y %2</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Size of the selected file or text string.</source>
        <translation>Tamaño del archivo o del texto elegido.</translation>
    </message>
    <message>
        <source>Type of item to hash.</source>
        <translation>Tipo de elemento del que se calcula el hash.</translation>
    </message>
    <message>
        <source>Processor priority of the worker thread.</source>
        <translation>Prioridad de procesador del hilo de trabajo.</translation>
    </message>
    <message>
        <source>Status of current operation.</source>
        <translation>Estado de la operación actual.</translation>
    </message>
    <message>
        <source>Calculate selected hashes for the currently entered data.</source>
        <translation>Calcular los hashes elegidos para los datos introducidos.</translation>
    </message>
    <message>
        <source>Stop the run in progress; its values so far stay.</source>
        <translation>Detener el cálculo en curso; los valores obtenidos se conservan.</translation>
    </message>
    <message>
        <source>Analyzing:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Enter a file path or text string here.</source>
        <translation>Escriba aquí la ruta de un archivo o un texto.</translation>
    </message>
    <message>
        <source>Input file or text</source>
        <translation>Archivo o texto de entrada</translation>
    </message>
    <message>
        <source>Open a file to hash.</source>
        <translation>Abrir un archivo para calcular su hash.</translation>
    </message>
    <message>
        <source>Open the input file</source>
        <translation>Abrir el archivo de entrada</translation>
    </message>
    <message>
        <source>Compare To:</source>
        <translation>Comparar:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file to be compared with the original file.</source>
        <translation>OPCIONAL: escriba un archivo para compararlo con el archivo original.</translation>
    </message>
    <message>
        <source>Comparison file or value</source>
        <translation>Archivo o valor de comparación</translation>
    </message>
    <message>
        <source>Open a file to compare with the original.</source>
        <translation>Abrir un archivo para compararlo con el original.</translation>
    </message>
    <message>
        <source>Open the comparison file</source>
        <translation>Abrir el archivo de comparación</translation>
    </message>
    <message>
        <source>HMAC:</source>
        <translation>HMAC:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file or text to use as an HMAC key.</source>
        <translation>OPCIONAL: escriba un archivo o un texto para usarlo como clave HMAC.</translation>
    </message>
    <message>
        <source>HMAC key</source>
        <translation>Clave HMAC</translation>
    </message>
    <message>
        <source>Open a file use as an HMAC key.</source>
        <translation>Abrir un archivo para usarlo como clave HMAC.</translation>
    </message>
    <message>
        <source>Open the HMAC key file</source>
        <translation>Abrir el archivo de clave HMAC</translation>
    </message>
    <message>
        <source>Open a file to use as an HMAC key.</source>
        <translation>Abrir un archivo para usarlo como clave HMAC.</translation>
    </message>
    <message>
        <source>Hash types</source>
        <translation>Tipos de hash</translation>
    </message>
    <message>
        <source>One stop of the Tab key: the arrow keys move between the rows and their controls.</source>
        <translation>Una sola parada de la tecla Tab: las flechas se mueven entre las filas y sus controles.</translation>
    </message>
    <message>
        <source>Scroll the hash types</source>
        <translation>Desplazar los tipos de hash</translation>
    </message>
    <message>
        <source>Scroll the hash types sideways</source>
        <translation>Desplazar los tipos de hash en horizontal</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Comparison Size:</source>
        <translation>Tamaño comparado:</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Comparison Size</source>
        <translation>Tamaño del archivo de comparación</translation>
    </message>
    <message>
        <source>Size of the comparison file.</source>
        <translation>Tamaño del archivo de comparación.</translation>
    </message>
    <message>
        <source>Hash Object:</source>
        <translation>Objeto:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Worker priorities</source>
        <translation>Prioridades del hilo de trabajo</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Hash It!</source>
        <translation>¡Calcular!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Type Config</source>
        <translation>Configuración de &amp;tipos</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Guardar &amp;configuración</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;HMAC Type</source>
        <translation>Tipo de &amp;HMAC</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Compare To</source>
        <translation>&amp;Comparar con</translation>
    </message>
    <message>
        <source>&amp;Hash Value</source>
        <translation>Valor &amp;hash</translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation>&amp;Recordar la posición de la ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>EN CURSO</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ReadRate</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Archivo de entrada</translation>
    </message>
    <message>
        <source>Comparison file</source>
        <translation>Archivo de comparación</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Archivo de clave</translation>
    </message>
    <message>
        <source> of %1 read (%2%)</source>
        <translation> de %1 leídos (%2 %)</translation>
    </message>
    <message>
        <source> read</source>
        <translation> leídos</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>the comparison file is the input file itself</source>
        <translation>el archivo de comparación es el propio archivo de entrada</translation>
    </message>
    <message>
        <source>there is no text to hash</source>
        <translation>no hay ningún texto del que calcular el hash</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>no se indica ningún archivo</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>No file name given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>No se puede guardar el informe en %1: %2</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>The desktop could not open the folder %1.</source>
        <translation>El escritorio no pudo abrir la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>RowLayout</name>
    <message>
        <source>Launch Original ED2K link.</source>
        <translation>Abrir enlace original.</translation>
    </message>
    <message>
        <source>Launch Comparison ED2K link.</source>
        <translation>Abrir enlace comparado.</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLIDO</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>no calculado</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>distinto</translation>
    </message>
    <message>
        <source>only in first</source>
        <translation>solo en la primera</translation>
    </message>
    <message>
        <source>only in second</source>
        <translation>solo en la segunda</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>no verificado</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>matches the comparison</source>
        <translation>coincide con la comparación</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>no coincide</translation>
    </message>
    <message>
        <source>not this type</source>
        <translation>no es de este tipo</translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>No hash type is selected. Tick the types to compute, or right-click the rows and choose Select All; File &gt; Type Config chooses which rows are shown.</source>
        <translation>No hay ningún tipo de hash elegido. Marque los tipos que se calcularán, o haga clic derecho en las filas y elija «Seleccionar todo»; Archivo &gt; Configuración de tipos elige qué filas se muestran.</translation>
    </message>
    <message>
        <source>not computed: an empty file has no ED2K hash</source>
        <translation>no calculado: un archivo vacío no tiene hash ED2K</translation>
    </message>
    <message>
        <source>not computed: %1</source>
        <translation>no calculado: %1</translation>
    </message>
</context>
<context>
    <name>RunFailure</name>
    <message>
        <source>the text</source>
        <translation>el texto</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 cambió mientras se leía</translation>
    </message>
    <message>
        <source>Cannot hash %1: out of memory</source>
        <translation>No se puede calcular el hash de %1: memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <source>Cannot hash %1: %2</source>
        <translation>No se puede calcular el hash de %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Computing %1 of %2</source>
        <translation>Calculando %1 de %2</translation>
    </message>
    <message>
        <source>; %1 of %2 was computed</source>
        <translation>; se calculó %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>; %1 of %2 were computed</source>
        <translation>
            <numerusform>; se calculó %1 de %2</numerusform>
            <numerusform>; se calcularon %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The verdicts shown are of the previous comparison, not of the one the boxes name now</source>
        <translation>Los resultados mostrados son de la comparación anterior, no de la que indican ahora los campos</translation>
    </message>
    <message>
        <source>The values shown are of the previous input, %1, not of what the boxes name now</source>
        <translation>Los valores mostrados son de la entrada anterior, %1, no de lo que indican ahora los campos</translation>
    </message>
    <message>
        <source>verdict of the previous comparison</source>
        <translation>resultado de la comparación anterior</translation>
    </message>
    <message>
        <source>value of the previous input, %1</source>
        <translation>valor de la entrada anterior, %1</translation>
    </message>
    <message>
        <source>%1 computed for %2</source>
        <translation>%1 calculados para %2</translation>
    </message>
    <message>
        <source>no type could be compared with the comparison file</source>
        <translation>ningún tipo pudo compararse con el archivo de comparación</translation>
    </message>
    <message>
        <source>%1 of %2 matches the comparison file</source>
        <translation>%1 de %2 coincide con el archivo de comparación</translation>
    </message>
    <message>
        <source>%1 matches the value</source>
        <translation>%1 coincide con el valor</translation>
    </message>
    <message>
        <source>no type matches the value; none of the selected types has values of its length and digits</source>
        <translation>ningún tipo coincide con el valor; ninguno de los tipos elegidos tiene valores de esa longitud y esos dígitos</translation>
    </message>
    <message>
        <source>no type matches the value</source>
        <translation>ningún tipo coincide con el valor</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>el texto</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 match the comparison file</source>
        <translation>
            <numerusform>%1 de %2 coincide con el archivo de comparación</numerusform>
            <numerusform>%1 de %2 coinciden con el archivo de comparación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 match the value</source>
        <translation>
            <numerusform>%1 coincide con el valor</numerusform>
            <numerusform>%1 coinciden con el valor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (un enlace a %2)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Invalid path.
%1</source>
        <translation>Ruta no válida.
%1</translation>
    </message>
    <message>
        <source>The settings document has no root element.</source>
        <translation>El documento de configuración no tiene elemento raíz.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <translation>ocupa más de 16 MiB</translation>
    </message>
    <message>
        <source>Cannot write %1: as saved, %2</source>
        <translation>No se puede escribir %1: tal como se guardaría, %2</translation>
    </message>
    <message>
        <source>Cannot keep the previous settings as %1: %2</source>
        <translation>No se puede conservar la configuración anterior como %1: %2</translation>
    </message>
    <message>
        <source>The settings were written to %1, but its folder could not be flushed to the disk: %2. A crash now could still bring the previous settings back.</source>
        <translation>La configuración se escribió en %1, pero su carpeta no se pudo volcar al disco: %2. Un fallo ahora aún podría devolver la configuración anterior.</translation>
    </message>
    <message>
        <source>%1 held classic INI text. It now holds the same settings as XML; the previous text was kept as %2.</source>
        <translation>%1 contenía texto INI clásico. Ahora contiene la misma configuración en XML; el texto anterior se conservó como %2.</translation>
    </message>
    <message>
        <source>Some section names differed only in characters an XML file cannot hold; these were numbered to keep them apart: [%1].</source>
        <translation>Algunos nombres de sección solo se diferenciaban en caracteres que un archivo XML no puede contener; se numeraron para distinguirlos: [%1].</translation>
    </message>
    <message>
        <source>Some item keys differed only in characters an XML file cannot hold; these were numbered to keep them apart within their section: %1.</source>
        <translation>Algunas claves solo se diferenciaban en caracteres que un archivo XML no puede contener; se numeraron para distinguirlas dentro de su sección: %1.</translation>
    </message>
    <message>
        <source>1 character that an XML file cannot hold was left out of %1.</source>
        <translation>Se omitió de %1 1 carácter que un archivo XML no puede contener.</translation>
    </message>
    <message>
        <source>%1 characters that an XML file cannot hold were left out of %2.</source>
        <translation>Se omitieron de %2 %1 caracteres que un archivo XML no puede contener.</translation>
    </message>
    <message>
        <source>%1 belonged to %2; the saved file belongs to %3, as the system did not let it keep the owner and group: %4.</source>
        <translation>%1 pertenecía a %2; el archivo guardado pertenece a %3, porque el sistema no permitió conservar el propietario y el grupo: %4.</translation>
    </message>
    <message>
        <source>No settings file is named.</source>
        <translation>No se indica ningún archivo de configuración.</translation>
    </message>
    <message>
        <source>its elements are nested more than %1 levels deep</source>
        <translation>sus elementos están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>no es XML bien formado (línea %1, columna %2: %3)</translation>
    </message>
</context>
<context>
    <name>SignatureView</name>
    <message>
        <source>clearsigned</source>
        <translation>firmado en claro</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Not signed: there is no signature beside the checksum file, and it is not clearsigned. Its values say only what its maker wrote.</source>
        <translation>Sin firmar: no hay ninguna firma junto al archivo de sumas de comprobación y no está firmado en claro. Sus valores solo dicen lo que escribió su autor.</translation>
    </message>
    <message>
        <source>Good signature</source>
        <translation>Firma válida</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>, key fingerprint %1 (%2)</source>
        <translation>, huella de la clave %1 (%2)</translation>
    </message>
    <message>
        <source>BAD signature (%1): %2. The checksum file is not what was signed, so none of its files is verified.</source>
        <translation>Firma NO VÁLIDA (%1): %2. El archivo de sumas de comprobación no es el que se firmó, por lo que no se verifica ninguno de sus archivos.</translation>
    </message>
    <message>
        <source>Signed (%1), but not by a key in your keyring: no public key %2. The files are checked, but who made the list is not known.</source>
        <translation>Firmado (%1), pero no con una clave de su anillo de claves: no hay clave pública %2. Los archivos se comprueban, pero no se sabe quién hizo la lista.</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>How the last run ended</source>
        <translation>Cómo terminó el último cálculo</translation>
    </message>
</context>
<context>
    <name>TypeConfig</name>
    <message>
        <source>Hash Type Configuration</source>
        <translation>Configuración de tipos de hash</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>TypeCountBar</name>
    <message>
        <source>%1 of %2 types done</source>
        <translation>%1 de %2 tipos terminados</translation>
    </message>
</context>
<context>
    <name>ValueMenu</name>
    <message>
        <source>Copy Original %1</source>
        <translation>Copiar el %1 original</translation>
    </message>
    <message>
        <source>Copy Comparison %1</source>
        <translation>Copiar el %1 comparado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>No seleccionar nada</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Error, application not installed properly!</source>
        <translation>Error: ¡la aplicación no está bien instalada!</translation>
    </message>
    <message>
        <source>The registry file %1 names no Install_Dir.</source>
        <translation>El archivo de registro %1 no indica ningún Install_Dir.</translation>
    </message>
    <message>
        <source>The registry file %1 is missing.</source>
        <translation>Falta el archivo de registro %1.</translation>
    </message>
    <message>
        <source> This command writes it for your user:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</source>
        <translation> Esta orden lo escribe para su usuario:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</translation>
    </message>
    <message>
        <source>%1
%2
The settings are read from and saved to %3.</source>
        <translation>%1
%2
La configuración se lee de %3 y se guarda en él.</translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it, perhaps by another Talvex window.

Overwrite it with this window&apos;s settings, or reload the settings it holds into this window?</source>
        <translation>%1 ha cambiado desde que esta ventana lo leyó o guardó por última vez, quizá desde otra ventana de Talvex.

¿Sobrescribirlo con la configuración de esta ventana o volver a cargar en esta ventana la configuración que contiene?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>The settings were saved to %1, in the current folder, as the registry could not be read:
%2</source>
        <translation>La configuración se guardó en %1, en la carpeta actual, porque no se pudo leer el registro:
%2</translation>
    </message>
</context>
<context>
    <name>talvex::TalvexGUI</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>[Type Here]</source>
        <translation>[Escriba aquí]</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
