<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Talvex Suite 6.0.0</source>
        <translation>О программе Talvex Suite 6.0.0</translation>
    </message>
    <message>
        <source>Version 6.0.0</source>
        <translation>Версия 6.0.0</translation>
    </message>
    <message>
        <source>Product Home Page</source>
        <translation>Сайт программы</translation>
    </message>
    <message>
        <source>Talvex Support</source>
        <translation>Поддержка Talvex</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Error, no web browser could open %1!</source>
        <translation>Ошибка: ни один веб-браузер не смог открыть %1!</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 ЭБ</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 МБ/с</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, осталось %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3 of %4 files</source>
        <translation>%1 из %2, файлов: %3 из %4</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 char</source>
        <translation>%1 символ</translation>
    </message>
    <message numerus="yes">
        <source>%1 chars</source>
        <translation>
            <numerusform>%1 символ</numerusform>
            <numerusform>%1 символа</numerusform>
            <numerusform>%1 символов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 тип</translation>
    </message>
    <message numerus="yes">
        <source>%1 types</source>
        <translation>
            <numerusform>%1 тип</numerusform>
            <numerusform>%1 типа</numerusform>
            <numerusform>%1 типов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLauncher</name>
    <message>
        <source>Launch Error</source>
        <translation>Ошибка запуска</translation>
    </message>
    <message>
        <source>System could not find a program to accept ED2K Link.
Please install eDonkey compatible software to take advantage of this feature.</source>
        <translation>В системе не найдена программа, принимающая ссылки ED2K.
Установите программу, совместимую с eDonkey, чтобы пользоваться этой функцией.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Error, help file not found!</source>
        <translation>Ошибка: файл справки не найден!</translation>
    </message>
    <message>
        <source>Error, no program could open the help file!
The file is %1</source>
        <translation>Ошибка: ни одна программа не смогла открыть файл справки!
Файл: %1</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>нет имени файла</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is empty, so it gives no HMAC key</source>
        <translation>он пуст и поэтому не даёт ключа HMAC</translation>
    </message>
    <message>
        <source>it holds no hexadecimal digit, so it gives no HMAC key</source>
        <translation>в нём нет ни одной шестнадцатеричной цифры, поэтому он не даёт ключа HMAC</translation>
    </message>
    <message>
        <source>it holds a single hexadecimal digit, and a key byte takes two</source>
        <translation>в нём лишь одна шестнадцатеричная цифра, а на байт ключа нужны две</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written in an SFV list</source>
        <translation>имя с концом строки нельзя записать в список SFV</translation>
    </message>
    <message>
        <source>a name holding a line end cannot be written as an ed2k link</source>
        <translation>имя с концом строки нельзя записать как ссылку ed2k</translation>
    </message>
    <message>
        <source>an ed2k link names the file alone, so a file in another folder than the list cannot be listed by one</source>
        <translation>ссылка ed2k называет только сам файл, поэтому файл из другой папки, чем список, нельзя указать такой ссылкой</translation>
    </message>
    <message>
        <source>it has no %1 value</source>
        <translation>у него нет значения %1</translation>
    </message>
    <message>
        <source>it has no value</source>
        <translation>у него нет значения</translation>
    </message>
    <message>
        <source>---&gt; Enter Text To Hash &lt;---</source>
        <translation>---&gt; Введите текст для хеширования &lt;---</translation>
    </message>
    <message>
        <source>Invalid File Name!</source>
        <translation>Недопустимое имя файла!</translation>
    </message>
    <message>
        <source>Same file selected.</source>
        <translation>Выбран тот же файл.</translation>
    </message>
    <message>
        <source>Invalid HMAC File!</source>
        <translation>Недопустимый файл HMAC!</translation>
    </message>
</context>
<context>
    <name>HashRowPanel</name>
    <message>
        <source>Copy %1 to clipboard.</source>
        <translation>Копировать %1 в буфер обмена.</translation>
    </message>
    <message>
        <source>Copy %1 value</source>
        <translation>Копировать значение %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Значение %1</translation>
    </message>
</context>
<context>
    <name>InputBoxes</name>
    <message>
        <source>OPTIONAL: Enter the hash value the original file is expected to have.</source>
        <translation>НЕОБЯЗАТЕЛЬНО: введите хеш, который должен быть у исходного файла.</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>--verify takes one checksum file</source>
        <translation>--verify принимает ровно один файл контрольных сумм</translation>
    </message>
</context>
<context>
    <name>LinesDialog</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Нераспознанные строки</translation>
    </message>
    <message>
        <source>1 line of the checksum file is not a checksum line this program can verify; it was not used.</source>
        <translation>1 строка файла контрольных сумм не является строкой, которую эта программа может проверить; она не использована.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the checksum file are not checksum lines this program can verify; they were not used.</source>
        <translation>
            <numerusform>%n строка файла контрольных сумм не является строкой, которую эта программа может проверить; она не использована.</numerusform>
            <numerusform>%n строки файла контрольных сумм не являются строками, которые эта программа может проверить; они не использованы.</numerusform>
            <numerusform>%n строк файла контрольных сумм не являются строками, которые эта программа может проверить; они не использованы.</numerusform>
        </translation>
    </message>
    <message>
        <source> The first %1 are shown.</source>
        <translation> Показаны первые %1.</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Нераспознанные строки</translation>
    </message>
</context>
<context>
    <name>ListDialogs</name>
    <message>
        <source>Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;All Files (*)</source>
        <translation>Файлы контрольных сумм (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum *.sfv *.ed2k *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Hash Files</source>
        <translation>Хешировать файлы</translation>
    </message>
    <message>
        <source>Hash Folder</source>
        <translation>Хешировать папку</translation>
    </message>
    <message>
        <source>Verify Checksum File</source>
        <translation>Проверить файл контрольных сумм</translation>
    </message>
    <message>
        <source>Compare Folders: First Folder</source>
        <translation>Сравнение папок: первая папка</translation>
    </message>
    <message>
        <source>Compare Folders: Second Folder</source>
        <translation>Сравнение папок: вторая папка</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>S&amp;how:</source>
        <translation>Пока&amp;зать:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Несовпавшие</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствующие</translation>
    </message>
    <message>
        <source>Which files the list shows.</source>
        <translation>Какие файлы показывает список.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Прочитано байт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop reading the files (Esc).</source>
        <translation>Остановить чтение файлов (Esc).</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Добавить файлы...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Добавить п&amp;апку...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Проверить файл контрольных сумм...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Folders...</source>
        <translation>&amp;Сравнить папки...</translation>
    </message>
    <message>
        <source>&amp;Save Checksum File...</source>
        <translation>Со&amp;хранить файл контрольных сумм...</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Сохранить &amp;отчёт...</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Сохранить &amp;конфигурацию</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation>&amp;Копировать значение</translation>
    </message>
    <message>
        <source>Copy as Checksum &amp;Line</source>
        <translation>Копировать как &amp;строку контрольной суммы</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Копировать &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Открыть содержащую папку</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Удалить из списка</translation>
    </message>
    <message>
        <source>Check A&amp;gain</source>
        <translation>Проверить с&amp;нова</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Показать &amp;все</translation>
    </message>
    <message>
        <source>Show &amp;Failed</source>
        <translation>Показать &amp;несовпавшие</translation>
    </message>
    <message>
        <source>Show &amp;Missing</source>
        <translation>Показать &amp;отсутствующие</translation>
    </message>
    <message>
        <source>Lines &amp;Not Understood...</source>
        <translation>Нераспознанные &amp;строки...</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Типы</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 bytes %2</source>
        <translation>
            <numerusform>, %1 байт %2</numerusform>
            <numerusform>, %1 байта %2</numerusform>
            <numerusform>, %1 байт %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>не вычислено</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>ListOpening</name>
    <message>
        <source>&amp;Hash Files...</source>
        <translation>&amp;Хешировать файлы...</translation>
    </message>
    <message>
        <source>&amp;Verify Checksum File...</source>
        <translation>&amp;Проверить файл контрольных сумм...</translation>
    </message>
    <message>
        <source>Compare &amp;Folders...</source>
        <translation>Сравнить п&amp;апки...</translation>
    </message>
</context>
<context>
    <name>ListReports</name>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1: holds binary data, not a checksum list</source>
        <translation>%1: содержит двоичные данные, а не список контрольных сумм</translation>
    </message>
    <message>
        <source>%1: is UTF-16 text; a checksum list is read as UTF-8 (or another 8-bit text)</source>
        <translation>%1: текст в UTF-16; список контрольных сумм читается как UTF-8 (или другой 8-битный текст)</translation>
    </message>
    <message>
        <source>%1: has a line longer than any checksum line</source>
        <translation>%1: содержит строку длиннее любой строки контрольной суммы</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2: the value can be %3: name its type</source>
        <translation>%1: %2: значение может быть %3: укажите его тип</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: не найдено правильно оформленных строк контрольных сумм</translation>
    </message>
</context>
<context>
    <name>ListSaving</name>
    <message>
        <source>Save Error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>%1 values, GNU form as sha256sum writes it (*)</source>
        <translation>Значения %1, в форме GNU, как пишет sha256sum (*)</translation>
    </message>
    <message>
        <source>BSD tags, every digest and checksum (*)</source>
        <translation>Теги BSD, все хеши и контрольные суммы (*)</translation>
    </message>
    <message>
        <source>SFV, CRC-32 values (*.sfv)</source>
        <translation>SFV, значения CRC-32 (*.sfv)</translation>
    </message>
    <message>
        <source>ed2k links (*.ed2k)</source>
        <translation>Ссылки ed2k (*.ed2k)</translation>
    </message>
    <message>
        <source>Save Checksum File</source>
        <translation>Сохранить файл контрольных сумм</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>%1 holds %2 of the files. Left out:
%3</source>
        <translation>%1 содержит файлов: %2. Пропущены:
%3</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ListSettings</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранение конфигурации</translation>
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
        <translation>%1 НЕ СОВПАЛ</translation>
    </message>
    <message>
        <source>%1 same</source>
        <translation>%1 совпадает</translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation>%1 отличается</translation>
    </message>
    <message>
        <source>%1 only in first</source>
        <translation>%1 только в первой</translation>
    </message>
    <message>
        <source>%1 only in second</source>
        <translation>%1 только во второй</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 отсутствует</translation>
    </message>
    <message>
        <source>%1 not readable</source>
        <translation>%1 не читается</translation>
    </message>
    <message>
        <source>%1 not a regular file</source>
        <translation>%1 не обычный файл</translation>
    </message>
    <message>
        <source>%1 not computed</source>
        <translation>%1 не вычислен</translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation>%1 не проверен</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 готов</translation>
    </message>
    <message>
        <source>%1 being read</source>
        <translation>%1 читается</translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation>%1 ожидает</translation>
    </message>
    <message>
        <source>1 line not understood</source>
        <translation>1 строка не распознана</translation>
    </message>
    <message numerus="yes">
        <source>%1 lines not understood</source>
        <translation>
            <numerusform>%1 строка не распознана</numerusform>
            <numerusform>%1 строки не распознаны</numerusform>
            <numerusform>%1 строк не распознано</numerusform>
        </translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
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
            <numerusform>%1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 НЕ СОВПАЛ</numerusform>
            <numerusform>%1 НЕ СОВПАЛИ</numerusform>
            <numerusform>%1 НЕ СОВПАЛИ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 same</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 совпадает</numerusform>
            <numerusform>%1 совпадают</numerusform>
            <numerusform>%1 совпадают</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 differ</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 отличается</numerusform>
            <numerusform>%1 отличаются</numerusform>
            <numerusform>%1 отличаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in first</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 только в первой</numerusform>
            <numerusform>%1 только в первой</numerusform>
            <numerusform>%1 только в первой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 only in second</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 только во второй</numerusform>
            <numerusform>%1 только во второй</numerusform>
            <numerusform>%1 только во второй</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 отсутствует</numerusform>
            <numerusform>%1 отсутствуют</numerusform>
            <numerusform>%1 отсутствуют</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not readable</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 не читается</numerusform>
            <numerusform>%1 не читаются</numerusform>
            <numerusform>%1 не читаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not regular files</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 не обычный файл</numerusform>
            <numerusform>%1 не обычных файла</numerusform>
            <numerusform>%1 не обычных файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not computed</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 не вычислен</numerusform>
            <numerusform>%1 не вычислены</numerusform>
            <numerusform>%1 не вычислены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not verified</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 не проверен</numerusform>
            <numerusform>%1 не проверены</numerusform>
            <numerusform>%1 не проверены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 done</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 готов</numerusform>
            <numerusform>%1 готовы</numerusform>
            <numerusform>%1 готовы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 being read</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 читается</numerusform>
            <numerusform>%1 читаются</numerusform>
            <numerusform>%1 читаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 waiting</source>
        <comment>more than one</comment>
        <translation>
            <numerusform>%1 ожидает</numerusform>
            <numerusform>%1 ожидают</numerusform>
            <numerusform>%1 ожидают</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>Talvex - Files</source>
        <translation>Talvex - Файлы</translation>
    </message>
    <message>
        <source>Talvex - %1</source>
        <translation>Talvex - %1</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>по списку</translation>
    </message>
    <message>
        <source>Talvex - Verify %1</source>
        <translation>Talvex - Проверка %1</translation>
    </message>
    <message>
        <source>in the second folder</source>
        <translation>во второй папке</translation>
    </message>
    <message>
        <source>Talvex - Compare %1 and %2</source>
        <translation>Talvex - Сравнение %1 и %2</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Size of the selected file or text string.</source>
        <translation>Размер выбранного файла или текста.</translation>
    </message>
    <message>
        <source>Type of item to hash.</source>
        <translation>Что хешировать.</translation>
    </message>
    <message>
        <source>Processor priority of the worker thread.</source>
        <translation>Приоритет рабочего потока.</translation>
    </message>
    <message>
        <source>Status of current operation.</source>
        <translation>Состояние текущей операции.</translation>
    </message>
    <message>
        <source>Calculate selected hashes for the currently entered data.</source>
        <translation>Вычислить выбранные хеши для введённых данных.</translation>
    </message>
    <message>
        <source>Stop the run in progress; its values so far stay.</source>
        <translation>Остановить вычисление; уже полученные значения сохранятся.</translation>
    </message>
    <message>
        <source>Analyzing:</source>
        <translation>Вход:</translation>
    </message>
    <message>
        <source>Enter a file path or text string here.</source>
        <translation>Введите здесь путь к файлу или текст.</translation>
    </message>
    <message>
        <source>Input file or text</source>
        <translation>Входной файл или текст</translation>
    </message>
    <message>
        <source>Open a file to hash.</source>
        <translation>Открыть файл для хеширования.</translation>
    </message>
    <message>
        <source>Open the input file</source>
        <translation>Открыть входной файл</translation>
    </message>
    <message>
        <source>Compare To:</source>
        <translation>Сравнить:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file to be compared with the original file.</source>
        <translation>НЕОБЯЗАТЕЛЬНО: введите файл для сравнения с исходным файлом.</translation>
    </message>
    <message>
        <source>Comparison file or value</source>
        <translation>Файл или значение для сравнения</translation>
    </message>
    <message>
        <source>Open a file to compare with the original.</source>
        <translation>Открыть файл для сравнения с исходным.</translation>
    </message>
    <message>
        <source>Open the comparison file</source>
        <translation>Открыть файл для сравнения</translation>
    </message>
    <message>
        <source>HMAC:</source>
        <translation>HMAC:</translation>
    </message>
    <message>
        <source>OPTIONAL: Enter a file or text to use as an HMAC key.</source>
        <translation>НЕОБЯЗАТЕЛЬНО: введите файл или текст — ключ HMAC.</translation>
    </message>
    <message>
        <source>HMAC key</source>
        <translation>Ключ HMAC</translation>
    </message>
    <message>
        <source>Open a file use as an HMAC key.</source>
        <translation>Открыть файл ключа HMAC.</translation>
    </message>
    <message>
        <source>Open the HMAC key file</source>
        <translation>Открыть файл ключа HMAC</translation>
    </message>
    <message>
        <source>Open a file to use as an HMAC key.</source>
        <translation>Открыть файл, который станет ключом HMAC.</translation>
    </message>
    <message>
        <source>Hash types</source>
        <translation>Типы хешей</translation>
    </message>
    <message>
        <source>One stop of the Tab key: the arrow keys move between the rows and their controls.</source>
        <translation>Одна остановка клавиши Tab: стрелки переходят между строками и их элементами.</translation>
    </message>
    <message>
        <source>Scroll the hash types</source>
        <translation>Прокрутить типы хешей</translation>
    </message>
    <message>
        <source>Scroll the hash types sideways</source>
        <translation>Прокрутить типы хешей по горизонтали</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Comparison Size:</source>
        <translation>Размер эталона:</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Comparison Size</source>
        <translation>Размер файла для сравнения</translation>
    </message>
    <message>
        <source>Size of the comparison file.</source>
        <translation>Размер файла для сравнения.</translation>
    </message>
    <message>
        <source>Hash Object:</source>
        <translation>Объект:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Низший</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Высший</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Worker priorities</source>
        <translation>Приоритеты рабочего потока</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ГОТОВ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Hash It!</source>
        <translation>Вычислить!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Type Config</source>
        <translation>&amp;Настройка типов</translation>
    </message>
    <message>
        <source>Save &amp;Config</source>
        <translation>Сохранить &amp;конфигурацию</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Сохранить &amp;данные</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;HMAC Type</source>
        <translation>Тип &amp;HMAC</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>&amp;Compare To</source>
        <translation>&amp;Сравнивать с</translation>
    </message>
    <message>
        <source>&amp;Hash Value</source>
        <translation>&amp;Хеш-значение</translation>
    </message>
    <message>
        <source>&amp;Remember Window Position</source>
        <translation>&amp;Запоминать положение окна</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>РАБОТА</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ReadRate</name>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Входной файл</translation>
    </message>
    <message>
        <source>Comparison file</source>
        <translation>Файл для сравнения</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source> of %1 read (%2%)</source>
        <translation> из %1 прочитано (%2 %)</translation>
    </message>
    <message>
        <source> read</source>
        <translation> прочитано</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>the comparison file is the input file itself</source>
        <translation>файл для сравнения — это сам входной файл</translation>
    </message>
    <message>
        <source>there is no text to hash</source>
        <translation>нет текста для хеширования</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>файл не указан</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>No file name given</source>
        <translation>Имя файла не указано</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>Не удаётся сохранить отчёт в %1: %2</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Open Folder</source>
        <translation>Открытие папки</translation>
    </message>
    <message>
        <source>The desktop could not open the folder %1.</source>
        <translation>Рабочему столу не удалось открыть папку %1.</translation>
    </message>
</context>
<context>
    <name>RowLayout</name>
    <message>
        <source>Launch Original ED2K link.</source>
        <translation>Исходная ссылка ED2K.</translation>
    </message>
    <message>
        <source>Launch Comparison ED2K link.</source>
        <translation>Ссылка ED2K эталона.</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>читается</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>НЕ СОВПАЛ</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>не вычислено</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>same</source>
        <translation>совпадает</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>отличается</translation>
    </message>
    <message>
        <source>only in first</source>
        <translation>только в первой</translation>
    </message>
    <message>
        <source>only in second</source>
        <translation>только во второй</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>не проверен</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>matches the comparison</source>
        <translation>совпадает с эталоном</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>отличается</translation>
    </message>
    <message>
        <source>not this type</source>
        <translation>не этого типа</translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>No hash type is selected. Tick the types to compute, or right-click the rows and choose Select All; File &gt; Type Config chooses which rows are shown.</source>
        <translation>Не выбран ни один тип хеша. Отметьте типы, которые нужно вычислить, или щёлкните по строкам правой кнопкой и выберите «Выбрать все»; «Файл &gt; Настройка типов» определяет, какие строки показаны.</translation>
    </message>
    <message>
        <source>not computed: an empty file has no ED2K hash</source>
        <translation>не вычислено: у пустого файла нет хеша ED2K</translation>
    </message>
    <message>
        <source>not computed: %1</source>
        <translation>не вычислено: %1</translation>
    </message>
</context>
<context>
    <name>RunFailure</name>
    <message>
        <source>the text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1: изменился во время чтения</translation>
    </message>
    <message>
        <source>Cannot hash %1: out of memory</source>
        <translation>Не удаётся хешировать %1: недостаточно памяти</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>Не удаётся использовать %1: %2</translation>
    </message>
    <message>
        <source>Cannot hash %1: %2</source>
        <translation>Не удаётся хешировать %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Computing %1 of %2</source>
        <translation>Вычисление для %2: %1</translation>
    </message>
    <message>
        <source>; %1 of %2 was computed</source>
        <translation>; вычислено: %1, всего %2</translation>
    </message>
    <message numerus="yes">
        <source>; %1 of %2 were computed</source>
        <translation>
            <numerusform>; вычислено: %1, всего %2</numerusform>
            <numerusform>; вычислено: %1, всего %2</numerusform>
            <numerusform>; вычислено: %1, всего %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The verdicts shown are of the previous comparison, not of the one the boxes name now</source>
        <translation>Показаны результаты прежнего сравнения, а не того, что указано в полях сейчас</translation>
    </message>
    <message>
        <source>The values shown are of the previous input, %1, not of what the boxes name now</source>
        <translation>Показаны значения прежнего ввода (для %1), а не того, что указано в полях сейчас</translation>
    </message>
    <message>
        <source>verdict of the previous comparison</source>
        <translation>результат прежнего сравнения</translation>
    </message>
    <message>
        <source>value of the previous input, %1</source>
        <translation>значение прежнего ввода (для %1)</translation>
    </message>
    <message>
        <source>%1 computed for %2</source>
        <translation>Вычислено для %2: %1</translation>
    </message>
    <message>
        <source>no type could be compared with the comparison file</source>
        <translation>ни один тип не удалось сравнить с файлом для сравнения</translation>
    </message>
    <message>
        <source>%1 of %2 matches the comparison file</source>
        <translation>Совпадений с файлом для сравнения: %1, всего %2</translation>
    </message>
    <message>
        <source>%1 matches the value</source>
        <translation>%1 совпадает со значением</translation>
    </message>
    <message>
        <source>no type matches the value; none of the selected types has values of its length and digits</source>
        <translation>ни один тип не совпадает со значением; ни у одного из выбранных типов нет значений такой длины и из таких цифр</translation>
    </message>
    <message>
        <source>no type matches the value</source>
        <translation>ни один тип не совпадает со значением</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>текста</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 match the comparison file</source>
        <translation>
            <numerusform>Совпадений с файлом для сравнения: %1, всего %2</numerusform>
            <numerusform>Совпадений с файлом для сравнения: %1, всего %2</numerusform>
            <numerusform>Совпадений с файлом для сравнения: %1, всего %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 match the value</source>
        <translation>
            <numerusform>%1 совпадает со значением</numerusform>
            <numerusform>%1 совпадают со значением</numerusform>
            <numerusform>%1 совпадают со значением</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (ссылка на %2)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>Invalid path.
%1</source>
        <translation>Недопустимый путь.
%1</translation>
    </message>
    <message>
        <source>The settings document has no root element.</source>
        <translation>В документе настроек нет корневого элемента.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <translation>он больше 16 МиБ</translation>
    </message>
    <message>
        <source>Cannot write %1: as saved, %2</source>
        <translation>Не удаётся записать %1: в сохранённом виде %2</translation>
    </message>
    <message>
        <source>Cannot keep the previous settings as %1: %2</source>
        <translation>Не удаётся сохранить прежние настройки как %1: %2</translation>
    </message>
    <message>
        <source>The settings were written to %1, but its folder could not be flushed to the disk: %2. A crash now could still bring the previous settings back.</source>
        <translation>Настройки записаны в %1, но его папку не удалось сбросить на диск: %2. Сбой сейчас ещё может вернуть прежние настройки.</translation>
    </message>
    <message>
        <source>%1 held classic INI text. It now holds the same settings as XML; the previous text was kept as %2.</source>
        <translation>В %1 был классический текст INI. Теперь там те же настройки в виде XML; прежний текст сохранён как %2.</translation>
    </message>
    <message>
        <source>Some section names differed only in characters an XML file cannot hold; these were numbered to keep them apart: [%1].</source>
        <translation>Некоторые имена разделов различались только символами, которые не может содержать файл XML; они пронумерованы, чтобы их различать: [%1].</translation>
    </message>
    <message>
        <source>Some item keys differed only in characters an XML file cannot hold; these were numbered to keep them apart within their section: %1.</source>
        <translation>Некоторые ключи различались только символами, которые не может содержать файл XML; они пронумерованы, чтобы различать их внутри раздела: %1.</translation>
    </message>
    <message>
        <source>1 character that an XML file cannot hold was left out of %1.</source>
        <translation>Из %1 пропущен 1 символ, который не может содержать файл XML.</translation>
    </message>
    <message>
        <source>%1 characters that an XML file cannot hold were left out of %2.</source>
        <translation>Из %2 пропущено символов, которые не может содержать файл XML: %1.</translation>
    </message>
    <message>
        <source>%1 belonged to %2; the saved file belongs to %3, as the system did not let it keep the owner and group: %4.</source>
        <translation>%1 принадлежал %2; сохранённый файл принадлежит %3, так как система не позволила сохранить владельца и группу: %4.</translation>
    </message>
    <message>
        <source>No settings file is named.</source>
        <translation>Файл настроек не указан.</translation>
    </message>
    <message>
        <source>its elements are nested more than %1 levels deep</source>
        <translation>его элементы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>это не правильно оформленный XML (строка %1, столбец %2: %3)</translation>
    </message>
</context>
<context>
    <name>SignatureView</name>
    <message>
        <source>clearsigned</source>
        <translation>подпись в тексте</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>Not signed: there is no signature beside the checksum file, and it is not clearsigned. Its values say only what its maker wrote.</source>
        <translation>Не подписан: рядом с файлом контрольных сумм нет подписи, и подписи нет в самом тексте. Его значения говорят лишь о том, что написал его автор.</translation>
    </message>
    <message>
        <source>Good signature</source>
        <translation>Верная подпись</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> от %1</translation>
    </message>
    <message>
        <source>, key fingerprint %1 (%2)</source>
        <translation>, отпечаток ключа %1 (%2)</translation>
    </message>
    <message>
        <source>BAD signature (%1): %2. The checksum file is not what was signed, so none of its files is verified.</source>
        <translation>НЕВЕРНАЯ подпись (%1): %2. Файл контрольных сумм — не тот, что был подписан, поэтому ни один из его файлов не проверен.</translation>
    </message>
    <message>
        <source>Signed (%1), but not by a key in your keyring: no public key %2. The files are checked, but who made the list is not known.</source>
        <translation>Подписан (%1), но не ключом из вашей связки: нет открытого ключа %2. Файлы проверяются, но кто составил список, неизвестно.</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>How the last run ended</source>
        <translation>Чем закончилось последнее вычисление</translation>
    </message>
</context>
<context>
    <name>TypeConfig</name>
    <message>
        <source>Hash Type Configuration</source>
        <translation>Настройка типов хешей</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>TypeCountBar</name>
    <message>
        <source>%1 of %2 types done</source>
        <translation>Готово типов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ValueMenu</name>
    <message>
        <source>Copy Original %1</source>
        <translation>Копировать исходный %1</translation>
    </message>
    <message>
        <source>Copy Comparison %1</source>
        <translation>Копировать %1 эталона</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Снять выбор</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранение конфигурации</translation>
    </message>
    <message>
        <source>Error, application not installed properly!</source>
        <translation>Ошибка: программа установлена неправильно!</translation>
    </message>
    <message>
        <source>The registry file %1 names no Install_Dir.</source>
        <translation>Файл реестра %1 не содержит Install_Dir.</translation>
    </message>
    <message>
        <source>The registry file %1 is missing.</source>
        <translation>Файл реестра %1 отсутствует.</translation>
    </message>
    <message>
        <source> This command writes it for your user:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</source>
        <translation> Эта команда создаст его для вашего пользователя:
mkdir -p %1 &amp;&amp; echo %2 &gt; %3</translation>
    </message>
    <message>
        <source>%1
%2
The settings are read from and saved to %3.</source>
        <translation>%1
%2
Настройки читаются из %3 и сохраняются туда же.</translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it, perhaps by another Talvex window.

Overwrite it with this window&apos;s settings, or reload the settings it holds into this window?</source>
        <translation>%1 изменился с тех пор, как это окно в последний раз читало или сохраняло его, возможно, другим окном Talvex.

Перезаписать его настройками этого окна или загрузить в это окно хранящиеся в нём настройки?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>The settings were saved to %1, in the current folder, as the registry could not be read:
%2</source>
        <translation>Настройки сохранены в %1 в текущей папке, так как реестр не удалось прочитать:
%2</translation>
    </message>
</context>
<context>
    <name>talvex::TalvexGUI</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>[Type Here]</source>
        <translation>[Введите здесь]</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
</TS>
