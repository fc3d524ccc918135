<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AmountText</name>
    <message>
        <source>The amounts of this file, such as &apos;%1&apos;, can be read with either a point or a comma as the decimal mark.</source>
        <translation>Los importes de este archivo, como &apos;%1&apos;, pueden leerse con un punto o con una coma como separador decimal.</translation>
    </message>
    <message>
        <source>Is the comma the decimal mark, as in 1.234,56? (No reads them as 1,234.56.)</source>
        <translation>¿Es la coma el separador decimal, como en 1.234,56? (No los lee como 1,234.56.)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than the largest amount, 99,999,999.9999</source>
        <translation>&apos;%1&apos; supera el importe máximo, 99,999,999.9999</translation>
    </message>
</context>
<context>
    <name>CheckbookFiles</name>
    <message>
        <source>File Name already exists. Use a different File Name.</source>
        <translation>El nombre de archivo ya existe. Use un nombre de archivo diferente.</translation>
    </message>
    <message>
        <source>The balance of the file &apos;%1&apos; is too large to be held.</source>
        <translation>El saldo del archivo &apos;%1&apos; es demasiado grande para poder guardarse.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>the line ends before this column</source>
        <translation>la línea termina antes de esta columna</translation>
    </message>
    <message>
        <source>the columns seem to be separated by &apos;%1&apos;. Only a comma, a semicolon or a tab can separate them.</source>
        <translation>las columnas parecen estar separadas por &apos;%1&apos;. Solo una coma, un punto y coma o un tabulador pueden separarlas.</translation>
    </message>
    <message>
        <source>the header names no column that can be imported, such as Date, Payee or Amount.</source>
        <translation>el encabezado no nombra ninguna columna que pueda importarse, como Date, Payee o Amount.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>DataVersion</name>
    <message>
        <source>The checkbook database was made by a newer version of Tessavorn (%1); this version cannot read it.</source>
        <translation>La base de datos de la chequera se creó con una versión más reciente de Tessavorn (%1); esta versión no puede leerla.</translation>
    </message>
    <message>
        <source>The backup was made by a newer version of Tessavorn (%1); this version cannot read it. Nothing was restored.</source>
        <translation>La copia de seguridad se creó con una versión más reciente de Tessavorn (%1); esta versión no puede leerla. No se restauró nada.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Include Beginning Balance?</source>
        <translation>¿Incluir el saldo inicial?</translation>
    </message>
    <message>
        <source>Export Tessavorn 3 Register File</source>
        <translation>Exportar archivo de registro de Tessavorn 3</translation>
    </message>
    <message>
        <source>Tessavorn 3 Export (*.tv3);;Comma Delimited File (*.csv);;All Fields Comma Delimited File (*.csv);;Tessavorn for Mac (*.tvk);;Tessavorn 2.x for Windows (*.tvk)</source>
        <translation>Exportación de Tessavorn 3 (*.tv3);;Archivo delimitado por comas (*.csv);;Archivo delimitado por comas con todos los campos (*.csv);;Tessavorn para Mac (*.tvk);;Tessavorn 2.x para Windows (*.tvk)</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>the date &apos;%1&apos; and the date &apos;%2&apos; on line %3 cannot both be read in one order of day, month and year</source>
        <translation>la fecha &apos;%1&apos; y la fecha &apos;%2&apos; de la línea %3 no pueden leerse ambas en un mismo orden de día, mes y año</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>The checkbook database could not be opened.</source>
        <translation>No se pudo abrir la base de datos de la chequera.</translation>
    </message>
    <message>
        <source>The checkbook could not be read.</source>
        <translation>No se pudo leer la chequera.</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>No se pudo guardar el cambio.</translation>
    </message>
    <message>
        <source>Another program is using the checkbook; close it or try again.</source>
        <translation>Otro programa está usando la chequera; ciérrelo o inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The disk is full or cannot be written.</source>
        <translation>El disco está lleno o no se puede escribir en él.</translation>
    </message>
    <message>
        <source>The checkbook&apos;s file or folder cannot be written; check its permissions.</source>
        <translation>No se puede escribir en el archivo o la carpeta de la chequera; revise sus permisos.</translation>
    </message>
    <message>
        <source>The checkbook database is damaged.</source>
        <translation>La base de datos de la chequera está dañada.</translation>
    </message>
    <message>
        <source>A record with the same key already exists.</source>
        <translation>Ya existe un registro con la misma clave.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <source>The disk cannot be read.</source>
        <translation>No se puede leer el disco.</translation>
    </message>
</context>
<context>
    <name>ImportSession</name>
    <message>
        <source>Quicken Files (*.qif *.QIF);;Quicken Files (*.qfx *.QFX);;Microsoft Money Files (*.ofc *.OFC);;Tessavorn Files (*.tvk *.TVK);;Open Financial Exchange (*.ofx *.OFX);;Text Files (*.txt *.TXT);;Tessavorn 3 Export (*.tv3 *.TV3);;Comma Separated Values (*.csv *.CSV);;QuickBooks Web Connect (*.qbo *.QBO)</source>
        <translation>Archivos de Quicken (*.qif *.QIF);;Archivos de Quicken (*.qfx *.QFX);;Archivos de Microsoft Money (*.ofc *.OFC);;Archivos de Tessavorn (*.tvk *.TVK);;Open Financial Exchange (*.ofx *.OFX);;Archivos de texto (*.txt *.TXT);;Exportación de Tessavorn 3 (*.tv3 *.TV3);;Valores separados por comas (*.csv *.CSV);;QuickBooks Web Connect (*.qbo *.QBO)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Tessavorn is already running!</source>
        <translation>¡Tessavorn ya se está ejecutando!</translation>
    </message>
    <message>
        <source>Tessavorn is running with the data open; close it and try again.</source>
        <translation>Tessavorn se está ejecutando con los datos abiertos; ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another command (%1, process %2 on %3) is writing to the data folder; try again when it has finished.</source>
        <translation>Otro comando (%1, proceso %2 en %3) está escribiendo en la carpeta de datos; inténtelo de nuevo cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>ListRules</name>
    <message>
        <source>Pay Type already exists.  Try again.</source>
        <translation>El tipo de pago ya existe.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Payee already exists.  Try again.</source>
        <translation>El beneficiario ya existe.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Memo already exists.  Try again.</source>
        <translation>El memo ya existe.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Category already exists.  Try again.</source>
        <translation>La categoría ya existe.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Subcategory already exists.  Try again.</source>
        <translation>La subcategoría ya existe.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot delete Pay Type.  Pay Type is already assigned to %1.</source>
        <translation>No se puede eliminar el tipo de pago.  El tipo de pago ya está asignado a %1.</translation>
    </message>
    <message>
        <source>Cannot delete Payee.  Payee is already assigned to %1.</source>
        <translation>No se puede eliminar el beneficiario.  El beneficiario ya está asignado a %1.</translation>
    </message>
    <message>
        <source>Cannot delete Memo.  Memo is already assigned to %1.</source>
        <translation>No se puede eliminar el memo.  El memo ya está asignado a %1.</translation>
    </message>
    <message>
        <source>Cannot delete Category.  Category is already assigned to %1.</source>
        <translation>No se puede eliminar la categoría.  La categoría ya está asignada a %1.</translation>
    </message>
    <message>
        <source>Cannot delete Subcategory.  Subcategory is already assigned to %1.</source>
        <translation>No se puede eliminar la subcategoría.  La subcategoría ya está asignada a %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected Pay Type?</source>
        <translation>¿Está seguro de que desea eliminar el tipo de pago seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected Payee?</source>
        <translation>¿Está seguro de que desea eliminar el beneficiario seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected Memo?</source>
        <translation>¿Está seguro de que desea eliminar el memo seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected Category?</source>
        <translation>¿Está seguro de que desea eliminar la categoría seleccionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected Subcategory?</source>
        <translation>¿Está seguro de que desea eliminar la subcategoría seleccionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete All Unused Pay Types?</source>
        <translation>¿Está seguro de que desea eliminar todos los tipos de pago no utilizados?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete All Unused Payees?</source>
        <translation>¿Está seguro de que desea eliminar todos los beneficiarios no utilizados?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete All Unused Memos?</source>
        <translation>¿Está seguro de que desea eliminar todos los memos no utilizados?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete All Unused Categories?</source>
        <translation>¿Está seguro de que desea eliminar todas las categorías no utilizadas?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete All Unused Subcategories?</source>
        <translation>¿Está seguro de que desea eliminar todas las subcategorías no utilizadas?</translation>
    </message>
    <message>
        <source>Pay Types</source>
        <translation>Tipos de pago</translation>
    </message>
    <message>
        <source>Payees</source>
        <translation>Beneficiarios</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Memos</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Subcategorías</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>a Transaction</source>
        <translation>una transacción</translation>
    </message>
    <message>
        <source>a Reoccurring Transaction</source>
        <translation>una transacción periódica</translation>
    </message>
    <message>
        <source>a Due Transaction</source>
        <translation>una transacción vencida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Pay Type cannot be deleted.</source>
        <translation>El tipo de pago &apos;%1&apos; no se puede eliminar.</translation>
    </message>
</context>
<context>
    <name>Loader</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Please reopen the program.</source>
        <translation>Vuelva a abrir el programa.</translation>
    </message>
    <message>
        <source>Data files are missing in</source>
        <translation>Faltan los archivos de datos en</translation>
    </message>
    <message>
        <source>Choose Yes to create an empty database?</source>
        <translation>Elija Sí para crear una base de datos vacía.</translation>
    </message>
    <message>
        <source>Choose No to close the program</source>
        <translation>Elija No para cerrar el programa.</translation>
    </message>
    <message>
        <source>Repair the database now?</source>
        <translation>¿Reparar la base de datos ahora?</translation>
    </message>
</context>
<context>
    <name>LookupLists</name>
    <message>
        <source>%1: Is not in your Pay Type List,</source>
        <translation>%1: no está en su lista de tipos de pago.</translation>
    </message>
    <message>
        <source>%1: Is not in your Payee List,</source>
        <translation>%1: no está en su lista de beneficiarios.</translation>
    </message>
    <message>
        <source>%1: Is not in your Memo List,</source>
        <translation>%1: no está en su lista de memos.</translation>
    </message>
    <message>
        <source>%1: Is not in your Category List,</source>
        <translation>%1: no está en su lista de categorías.</translation>
    </message>
    <message>
        <source>%1: Is not in your Subcategory List,</source>
        <translation>%1: no está en su lista de subcategorías.</translation>
    </message>
    <message>
        <source>Click Yes if you want to use it.</source>
        <translation>Haga clic en Sí si desea usarlo.</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>New Pay Type Prompt</source>
        <translation>Confirmar tipo de pago nuevo</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>New Payee Prompt</source>
        <translation>Confirmar beneficiario nuevo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>New Memo Prompt</source>
        <translation>Confirmar memo nuevo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>New Category Prompt</source>
        <translation>Confirmar categoría nueva</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>New Subcategory Prompt</source>
        <translation>Confirmar subcategoría nueva</translation>
    </message>
    <message>
        <source>Edit (%1)</source>
        <translation>Editar (%1)</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>The sum of the amounts is too large to be held.</source>
        <translation>La suma de los importes es demasiado grande para poder guardarse.</translation>
    </message>
    <message>
        <source>The difference of the amounts is too large to be held.</source>
        <translation>La diferencia de los importes es demasiado grande para poder guardarse.</translation>
    </message>
    <message>
        <source>The amount is too large. The largest amount is %1.</source>
        <translation>El importe es demasiado grande. El importe máximo es %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount.</source>
        <translation>&apos;%1&apos; no es un importe válido.</translation>
    </message>
</context>
<context>
    <name>OfxReader</name>
    <message>
        <source>Reading file.  Please wait.</source>
        <translation>Leyendo el archivo.  Espere, por favor.</translation>
    </message>
    <message>
        <source>This file holds an investment statement. Only bank and credit card statements can be imported.</source>
        <translation>Este archivo contiene un extracto de inversiones. Solo se pueden importar extractos bancarios y de tarjetas de crédito.</translation>
    </message>
    <message>
        <source>This file holds no Open Financial Exchange statement.</source>
        <translation>Este archivo no contiene ningún extracto de Open Financial Exchange.</translation>
    </message>
</context>
<context>
    <name>OlderReaders</name>
    <message>
        <source>Enter Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Incorrect Password.  Try again.</source>
        <translation>Contraseña incorrecta.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No line of the file could be read; the first is line %1: &apos;%2&apos;</source>
        <translation>No se pudo leer ninguna línea del archivo; la primera es la línea %1: &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>Passwords</name>
    <message>
        <source>the password library could not start</source>
        <translation>la biblioteca de contraseñas no pudo iniciarse</translation>
    </message>
    <message>
        <source>out of memory while protecting a password</source>
        <translation>memoria insuficiente al proteger una contraseña</translation>
    </message>
</context>
<context>
    <name>PercentSteps</name>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printer is stopped.</source>
        <translation>La impresora está detenida.</translation>
    </message>
    <message>
        <source>The print system stopped the job.</source>
        <translation>El sistema de impresión detuvo el trabajo.</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>El trabajo se canceló.</translation>
    </message>
    <message>
        <source>The print system could not print the job.</source>
        <translation>El sistema de impresión no pudo imprimir el trabajo.</translation>
    </message>
    <message>
        <source>The print system took no job.</source>
        <translation>El sistema de impresión no recibió ningún trabajo.</translation>
    </message>
</context>
<context>
    <name>QifReader</name>
    <message>
        <source>The file holds no bank, cash or credit card transactions.</source>
        <translation>El archivo no contiene transacciones bancarias, de efectivo ni de tarjeta de crédito.</translation>
    </message>
    <message>
        <source>Do you want to use transactions for</source>
        <translation>¿Desea usar las transacciones de este bloque?</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>the file ends inside the amount &apos;%1&apos; of a transaction that has no closing &apos;^&apos;; it seems to have been cut off</source>
        <translation>el archivo termina dentro del importe &apos;%1&apos; de una transacción sin &apos;^&apos; de cierre; parece que se cortó</translation>
    </message>
</context>
<context>
    <name>ReaderSupport</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount</source>
        <translation>&apos;%1&apos; no es un importe válido</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): %4</source>
        <translation>Línea %1, columna %2 (%3): %4</translation>
    </message>
</context>
<context>
    <name>Readers</name>
    <message>
        <source>File Not Supported</source>
        <translation>Archivo no compatible</translation>
    </message>
    <message>
        <source>This file is UTF-16 text without a byte-order mark. Save it as UTF-8, or as UTF-16 with a byte-order mark, and import it again.</source>
        <translation>Este archivo es texto UTF-16 sin marca de orden de bytes. Guárdelo como UTF-8, o como UTF-16 con marca de orden de bytes, e impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>line %1 &apos;%2&apos;</source>
        <translation>línea %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>1 line could not be read and was left out: %1.</source>
        <translation>No se pudo leer 1 línea y se omitió: %1.</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were left out: %2.</source>
        <translation>No se pudieron leer %1 líneas y se omitieron: %2.</translation>
    </message>
    <message>
        <source>Dates read as %1 (every date of the file reads both ways).</source>
        <translation>Fechas leídas como %1 (todas las fechas del archivo se leen de las dos maneras).</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>This program cannot write PDF files.</source>
        <translation>Este programa no puede escribir archivos PDF.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>SchemaGaps</name>
    <message>
        <source>The database has no table &quot;%1&quot;.</source>
        <translation>La base de datos no tiene la tabla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has no column &quot;%2&quot;.</source>
        <translation>La tabla &quot;%1&quot; no tiene la columna &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Splits</name>
    <message>
        <source>Delete selected Split Detail?</source>
        <translation>¿Eliminar el detalle de desglose seleccionado?</translation>
    </message>
</context>
<context>
    <name>StagingLayout</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Duplicate?</source>
        <translation>¿Duplicada?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Payee 2</source>
        <translation>Beneficiario 2</translation>
    </message>
    <message>
        <source>Payee 3</source>
        <translation>Beneficiario 3</translation>
    </message>
    <message>
        <source>Payee 4</source>
        <translation>Beneficiario 4</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Nota 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Nota 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Nota 3</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descripción 3</translation>
    </message>
</context>
<context>
    <name>TCsv</name>
    <message>
        <source>Error at %1, %2: %3</source>
        <translation>Error en %1, %2: %3</translation>
    </message>
    <message>
        <source>Terminating &apos;%1&apos; missing</source>
        <translation>Falta el &apos;%1&apos; de cierre</translation>
    </message>
    <message>
        <source>Unexpected character after terminating &apos;%1&apos;</source>
        <translation>Carácter inesperado después del &apos;%1&apos; de cierre</translation>
    </message>
    <message>
        <source>Incorrect line index</source>
        <translation>Índice de línea incorrecto</translation>
    </message>
    <message>
        <source>Incorrect field index</source>
        <translation>Índice de campo incorrecto</translation>
    </message>
    <message>
        <source>Value cannot be negative</source>
        <translation>El valor no puede ser negativo</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>TfrmLookupList</name>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Payee2</source>
        <translation>Beneficiario 2</translation>
    </message>
    <message>
        <source>Payee3</source>
        <translation>Beneficiario 3</translation>
    </message>
    <message>
        <source>Payee4</source>
        <translation>Beneficiario 4</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description3</source>
        <translation>Descripción 3</translation>
    </message>
</context>
<context>
    <name>TfrmTransaction</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Expense/Income</source>
        <translation>Gasto/Ingreso</translation>
    </message>
</context>
<context>
    <name>TransactionEditor</name>
    <message>
        <source>&apos;Check&apos; and &apos;Void&apos; Pay Types must have a Check No.</source>
        <translation>Los tipos de pago &apos;Check&apos; y &apos;Void&apos; deben tener un N.º de cheque.</translation>
    </message>
    <message>
        <source>A Payee is required.</source>
        <translation>Se requiere un beneficiario.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Sorry, &apos;User&apos; cannot be blank.  Try again</source>
        <translation>Lo sentimos, &apos;Usuario&apos; no puede quedar en blanco.  Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Sorry, passwords do not match.  Try again</source>
        <translation>Lo sentimos, las contraseñas no coinciden.  Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Sorry, this user alread exists.  Try again</source>
        <translation>Lo sentimos, este usuario ya existe.  Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Select or create a User to log in.</source>
        <translation>Seleccione o cree un usuario para iniciar sesión.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Contraseña no válida.</translation>
    </message>
    <message>
        <source>Cannot Delete.  No User is Selected.</source>
        <translation>No se puede eliminar.  No hay ningún usuario seleccionado.</translation>
    </message>
    <message>
        <source>Cannot Delete User.  Files with Data exist for this user.</source>
        <translation>No se puede eliminar el usuario.  Existen archivos con datos para este usuario.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this User?</source>
        <translation>¿Está seguro de que desea eliminar este usuario?</translation>
    </message>
</context>
<context>
    <name>tv::ImportModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Already in the register: %1</source>
        <translation>Ya está en el registro: %1</translation>
    </message>
</context>
<context>
    <name>tv::backup::Archive001</name>
    <message>
        <source>Cannot read archive</source>
        <translation>No se puede leer el archivo comprimido</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Tipo de archivo comprimido no válido</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Error de compresión</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was restored.</source>
        <translation>Se canceló la restauración. No se restauró nada.</translation>
    </message>
    <message>
        <source>The backup holds data files of an older version (.dat, .idx, .blb), which Tessavorn cannot read. Nothing was restored.</source>
        <translation>La copia de seguridad contiene archivos de datos de una versión anterior (.dat, .idx, .blb), que Tessavorn no puede leer. No se restauró nada.</translation>
    </message>
</context>
<context>
    <name>tv::backup::Backup</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>No se pudo escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>The backup could not be made: another program is using the checkbook; close it or try again.

Details: %1</source>
        <translation>No se pudo hacer la copia de seguridad: otro programa está usando la chequera; ciérrelo o inténtelo de nuevo.

Detalles: %1</translation>
    </message>
</context>
<context>
    <name>tv::backup::Repair</name>
    <message>
        <source>Repairing %1%</source>
        <translation>Reparando %1%</translation>
    </message>
    <message>
        <source>Repairing Database</source>
        <translation>Reparando la base de datos</translation>
    </message>
    <message>
        <source>Repairing 100%</source>
        <translation>Reparando 100%</translation>
    </message>
    <message>
        <source>The integrity check found:</source>
        <translation>La comprobación de integridad encontró:</translation>
    </message>
    <message>
        <source>Made again, empty:</source>
        <translation>Creado de nuevo, vacío:</translation>
    </message>
    <message>
        <source>Could not be rebuilt:</source>
        <translation>No se pudo reconstruir:</translation>
    </message>
    <message>
        <source>These values cannot be read; correct them in the register:</source>
        <translation>Estos valores no se pueden leer; corríjalos en el registro:</translation>
    </message>
    <message>
        <source>%1 (%2): %3 holds &quot;%4&quot;</source>
        <translation>%1 (%2): %3 contiene &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The database as it was before the repair is kept in %1.</source>
        <translation>La base de datos tal como estaba antes de la reparación se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>tv::backup::Restore</name>
    <message>
        <source>it holds no register</source>
        <translation>no contiene ningún registro</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>The backup holds data files of an older version (.dat, .idx, .blb), which Tessavorn cannot read. Nothing was restored.</source>
        <translation>La copia de seguridad contiene archivos de datos de una versión anterior (.dat, .idx, .blb), que Tessavorn no puede leer. No se restauró nada.</translation>
    </message>
    <message>
        <source>The backup holds no Tessavorn database (%1). Nothing was restored.</source>
        <translation>La copia de seguridad no contiene ninguna base de datos de Tessavorn (%1). No se restauró nada.</translation>
    </message>
    <message>
        <source>The database in the backup cannot be used: %1. Nothing was restored.</source>
        <translation>La base de datos de la copia de seguridad no se puede usar: %1. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
</context>
<context>
    <name>tv::backup::Restore001</name>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Inserte el disco %1 y haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <source>Restoring will overwrite your entire database with your backup Database.  Continue?</source>
        <translation>Restaurar sobrescribirá toda su base de datos con la copia de seguridad.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Restore Database From File</source>
        <translation>Restaurar base de datos desde archivo</translation>
    </message>
    <message>
        <source>Backup files (*.001);;Backup files (*.bak)</source>
        <translation>Archivos de copia de seguridad (*.001);;Archivos de copia de seguridad (*.bak)</translation>
    </message>
    <message>
        <source>Finished restoring to </source>
        <translation>Restauración terminada en </translation>
    </message>
</context>
<context>
    <name>tv::db::UserQuery</name>
    <message>
        <source>the query is empty.</source>
        <translation>la consulta está vacía.</translation>
    </message>
    <message>
        <source>the text holds more than one statement.</source>
        <translation>el texto contiene más de una sentencia.</translation>
    </message>
    <message>
        <source>it reads the database&apos;s own description (%1).</source>
        <translation>lee la descripción propia de la base de datos (%1).</translation>
    </message>
    <message>
        <source>it reads the table %1 of the database %2.</source>
        <translation>lee la tabla %1 de la base de datos %2.</translation>
    </message>
    <message>
        <source>it reads the table %1.</source>
        <translation>lee la tabla %1.</translation>
    </message>
    <message>
        <source>it opens or closes another database file.</source>
        <translation>abre o cierra otro archivo de base de datos.</translation>
    </message>
    <message>
        <source>it runs a PRAGMA.</source>
        <translation>ejecuta un PRAGMA.</translation>
    </message>
    <message>
        <source>it begins or ends a transaction.</source>
        <translation>inicia o termina una transacción.</translation>
    </message>
    <message>
        <source>it would change the checkbook.</source>
        <translation>cambiaría la chequera.</translation>
    </message>
    <message>
        <source>The check template&apos;s query was refused: %1
A template&apos;s query is one SELECT statement that reads only the tables %2.</source>
        <translation>La consulta de la plantilla de cheque fue rechazada: %1
La consulta de una plantilla es una sola sentencia SELECT que solo lee las tablas %2.</translation>
    </message>
    <message>
        <source>it would write to the checkbook or to a file.</source>
        <translation>escribiría en la chequera o en un archivo.</translation>
    </message>
    <message>
        <source>The check template&apos;s query was cancelled.</source>
        <translation>La consulta de la plantilla de cheque se canceló.</translation>
    </message>
    <message>
        <source>The check template&apos;s query did not finish within %1 seconds and was stopped.
A query that joins a table to itself several times, or a recursive WITH that never ends, can run for ever.</source>
        <translation>La consulta de la plantilla de cheque no terminó en %1 segundos y se detuvo.
Una consulta que une una tabla consigo misma varias veces, o un WITH recursivo que nunca termina, puede ejecutarse para siempre.</translation>
    </message>
</context>
<context>
    <name>tv::report::Expression</name>
    <message>
        <source>unexpected &apos;%1&apos; at position %2</source>
        <translation>«%1» inesperado en la posición %2</translation>
    </message>
    <message>
        <source>The expression &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la expresión &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing at the end</source>
        <translation>falta «%1» al final</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing at position %2</source>
        <translation>falta «%1» en la posición %2</translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>termina antes de tiempo</translation>
    </message>
    <message>
        <source>a text in quotes is not closed</source>
        <translation>un texto entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>%1 takes one argument</source>
        <translation>%1 lleva un argumento</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments</source>
        <translation>%1 lleva %2 argumentos</translation>
    </message>
    <message>
        <source>SUM cannot be used here</source>
        <translation>SUM no se puede usar aquí</translation>
    </message>
    <message>
        <source>there is no field &quot;%1&quot;</source>
        <translation>no hay ningún campo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>tv::report::Render</name>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>No se pudo escribir el informe en %1.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>No se pudo escribir el informe.</translation>
    </message>
</context>
<context>
    <name>tv::report::ReportJson</name>
    <message>
        <source>The text is not a report definition.</source>
        <translation>El texto no es la definición de un informe.</translation>
    </message>
</context>
<context>
    <name>tv::report::Value</name>
    <message>
        <source>A sum is too large to be printed.</source>
        <translation>Una suma es demasiado grande para imprimirla.</translation>
    </message>
</context>
<context>
    <name>tv::report::ui::TfrmPreview</name>
    <message>
        <source>Print Checks</source>
        <translation>Imprimir cheques</translation>
    </message>
    <message>
        <source>Tessavorn - Print Preview</source>
        <translation>Tessavorn - Vista previa de impresión</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation>No se pudo enviar el informe a la impresora.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>RTF File (*.RTF);;Text File (*.TXT);;SVG File (*.SVG);;HTML File (*.HTM);;Comma Separated File (*.CSV);;XML File (*.XML);;Adobe Document (*.PDF);;Excel File (*.XLSX)</source>
        <translation>Archivo RTF (*.RTF);;Archivo de texto (*.TXT);;Archivo SVG (*.SVG);;Archivo HTML (*.HTM);;Archivo separado por comas (*.CSV);;Archivo XML (*.XML);;Documento de Adobe (*.PDF);;Archivo de Excel (*.XLSX)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Preparando el informe...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preparing %p%</source>
        <translation>Preparando %p%</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Imprimiendo el informe...</translation>
    </message>
    <message>
        <source>Exporting the report...</source>
        <translation>Exportando el informe...</translation>
    </message>
    <message>
        <source>The printer did not print the report. %1</source>
        <translation>La impresora no imprimió el informe. %1</translation>
    </message>
</context>
<context>
    <name>tv::ui::DateBox</name>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Calendario (Alt+Flecha abajo)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
</context>
<context>
    <name>tv::ui::LookupCombo</name>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Payee 2</source>
        <translation>Beneficiario 2</translation>
    </message>
    <message>
        <source>Payee 3</source>
        <translation>Beneficiario 3</translation>
    </message>
    <message>
        <source>Payee 4</source>
        <translation>Beneficiario 4</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descripción 3</translation>
    </message>
</context>
<context>
    <name>tv::ui::QueryProgress</name>
    <message>
        <source>Running the check template&apos;s query... %1 of at most %2 seconds</source>
        <translation>Ejecutando la consulta de la plantilla de cheque... %1 de como máximo %2 segundos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check Template Query</source>
        <translation>Consulta de la plantilla de cheque</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmBankDetails</name>
    <message>
        <source>Bank Details - %1</source>
        <translation>Datos bancarios - %1</translation>
    </message>
    <message>
        <source>Account &amp;holder:</source>
        <translation>&amp;Titular de la cuenta:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Bank name:</source>
        <translation>Nombre del &amp;banco:</translation>
    </message>
    <message>
        <source>&amp;Routing number:</source>
        <translation>Número de &amp;ruta:</translation>
    </message>
    <message>
        <source>A&amp;ccount number:</source>
        <translation>Número de &amp;cuenta:</translation>
    </message>
    <message>
        <source>&amp;Fraction form:</source>
        <translation>Forma de &amp;fracción:</translation>
    </message>
    <message>
        <source>The nine digits between the transit symbols of the bank&apos;s checks</source>
        <translation>Los nueve dígitos entre los símbolos de tránsito de los cheques del banco</translation>
    </message>
    <message>
        <source>The routing number as a fraction, printed by the check number</source>
        <translation>El número de ruta en forma de fracción, impreso junto al número de cheque</translation>
    </message>
    <message>
        <source>The routing and account numbers print in the MICR line that the bank&apos;s reader reads; the holder, address, bank and fraction print on the check.</source>
        <translation>Los números de ruta y de cuenta se imprimen en la línea MICR que lee el lector del banco; el titular, la dirección, el banco y la fracción se imprimen en el cheque.</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmFile</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>&amp;Nombre del archivo</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Begin Balance</source>
        <translation>Saldo &amp;inicial</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmFiles</name>
    <message>
        <source>Files for %1</source>
        <translation>Archivos de %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Begin Balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Begin Balance %1    Balance %2</source>
        <translation>Saldo inicial %1    Saldo %2</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete this Checkbook Register File?</source>
        <translation>¿Está seguro de que desea eliminar este archivo de registro de chequera?</translation>
    </message>
    <message>
        <source>You deleted the open file. Choose another File and click OK.</source>
        <translation>Ha eliminado el archivo abierto. Elija otro archivo y haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>Bank Details...</source>
        <translation>Datos bancarios...</translation>
    </message>
    <message>
        <source>&amp;Bank Details...</source>
        <translation>&amp;Datos bancarios...</translation>
    </message>
    <message>
        <source>What the selected file&apos;s checks print about its account</source>
        <translation>Lo que los cheques del archivo seleccionado imprimen sobre su cuenta</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmImport</name>
    <message>
        <source>Import Wizard</source>
        <translation>Asistente de importación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Click Browse to locate the file you want to import.</source>
        <translation>Haga clic en Examinar para buscar el archivo que desea importar.</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>&amp;Examinar</translation>
    </message>
    <message>
        <source>Select Transactions and click Finish to add them to your register</source>
        <translation>Seleccione las transacciones y haga clic en Finalizar para agregarlas a su registro</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmLogin</name>
    <message>
        <source>Tessavorn User Login</source>
        <translation>Inicio de sesión en Tessavorn</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Seleccione el usuario</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Agregar usuario</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Agregar un usuario nuevo</translation>
    </message>
    <message>
        <source>Select or create a User to log in.</source>
        <translation>Seleccione o cree un usuario para iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmLookupEdit</name>
    <message>
        <source>Payee %1</source>
        <translation>Beneficiario %1</translation>
    </message>
    <message>
        <source>Description %1</source>
        <translation>Descripción %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmLookupList</name>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete Unused Pay Types</source>
        <translation>Eliminar tipos de pago no utilizados</translation>
    </message>
    <message>
        <source>Delete Unused Payees</source>
        <translation>Eliminar beneficiarios no utilizados</translation>
    </message>
    <message>
        <source>Delete Unused Memos</source>
        <translation>Eliminar memos no utilizados</translation>
    </message>
    <message>
        <source>Delete Unused Category</source>
        <translation>Eliminar categorías no utilizadas</translation>
    </message>
    <message>
        <source>Delete Unused Subcategories</source>
        <translation>Eliminar subcategorías no utilizadas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmRepairReport</name>
    <message>
        <source>Repair Database</source>
        <translation>Reparar base de datos</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmSplit</name>
    <message>
        <source>Split</source>
        <translation>Desglose</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descripción 3</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Split Detail Up</source>
        <translation>Subir el detalle del desglose</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Split Detail Down</source>
        <translation>Bajar el detalle del desglose</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmSplitDetail</name>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Split Detail</source>
        <translation>Detalle del desglose</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Edit (F6)</source>
        <translation>Editar (F6)</translation>
    </message>
    <message>
        <source>Edit (F7)</source>
        <translation>Editar (F7)</translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation>Nota %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmTransaction</name>
    <message>
        <source>Add Transaction</source>
        <translation>Agregar transacción</translation>
    </message>
    <message>
        <source>Edit Transaction</source>
        <translation>Editar transacción</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Split (F8)</source>
        <translation>Desglosar (F8)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation>Nota %1</translation>
    </message>
    <message>
        <source>An amount cannot be negative. Choose Expense or Income for its direction.</source>
        <translation>Un importe no puede ser negativo. Elija Gasto o Ingreso para indicar su sentido.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Pay Type: Check No. %1</source>
        <translation>Tipo de pago: N.º de cheque %1</translation>
    </message>
    <message>
        <source>Pay Type: %1</source>
        <translation>Tipo de pago: %1</translation>
    </message>
    <message>
        <source>Payee: %1</source>
        <translation>Beneficiario: %1</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmUser</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>&amp;Retype</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Leave the password boxes empty to keep the password.</source>
        <translation>Deje vacíos los cuadros de contraseña para conservar la contraseña.</translation>
    </message>
</context>
<context>
    <name>tv::ui::TimeBox</name>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
</context>
<context>
    <name>tv::zip::Zip</name>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added to the archive: %2</source>
        <translation>No se puede añadir %1 al archivo comprimido: %2</translation>
    </message>
    <message>
        <source>The archive %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>The archive holds an entry named &quot;%1&quot;, which is not a plain file name; nothing was restored.</source>
        <translation>El archivo comprimido contiene una entrada llamada &quot;%1&quot;, que no es un simple nombre de archivo; no se ha restaurado nada.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of the archive cannot be read whole (the archive is damaged); nothing was restored.</source>
        <translation>La entrada &quot;%1&quot; del archivo comprimido no se puede leer entera (el archivo está dañado); no se ha restaurado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>The disk of the data folder is full: the entry &quot;%1&quot; of the archive cannot be written; nothing was restored.</source>
        <translation>El disco de la carpeta de datos está lleno: no se puede escribir la entrada &quot;%1&quot; del archivo comprimido; no se restauró nada.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of the archive grows far beyond its size (it is no backup); nothing was restored.</source>
        <translation>La entrada &quot;%1&quot; del archivo comprimido crece mucho más allá de su tamaño (no es una copia de seguridad); no se restauró nada.</translation>
    </message>
    <message>
        <source>The archive&apos;s files need %1 MB, but the disk of the data folder has %2 MB free; nothing was restored.</source>
        <translation>Los archivos del archivo comprimido necesitan %1 MB, pero el disco de la carpeta de datos tiene %2 MB libres; no se restauró nada.</translation>
    </message>
</context>
</TS>
