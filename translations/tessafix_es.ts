<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BackupData</name>
    <message>
        <source>The data files in </source>
        <translation>Los archivos de datos en </translation>
    </message>
    <message>
        <source>are missing. Reinstall  the program or </source>
        <translation>no se encuentran. Reinstale  el programa o </translation>
    </message>
    <message>
        <source>Restore the data from a backup and try again.</source>
        <translation>Restaure los datos desde una copia de seguridad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Finished backing up </source>
        <translation>Copia de seguridad terminada: </translation>
    </message>
</context>
<context>
    <name>CopyData</name>
    <message>
        <source>This copies files from the directory that you select</source>
        <translation>Esto copia archivos del directorio que seleccione</translation>
    </message>
    <message>
        <source>to your existing data folder.</source>
        <translation>a su carpeta de datos actual.</translation>
    </message>
    <message>
        <source>This can replace your existing data.  Continue?</source>
        <translation>Esto puede reemplazar sus datos actuales.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>The folder you chose is the data folder itself.</source>
        <translation>La carpeta elegida es la propia carpeta de datos.</translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>These tables of the data folder hold data, which the tables of the folder you chose will replace:</source>
        <translation>Estas tablas de la carpeta de datos contienen datos, que las tablas de la carpeta elegida reemplazarán:</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlas?</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>No se copió nada.</translation>
    </message>
    <message>
        <source>Finished copying tables from </source>
        <translation>Se terminó de copiar las tablas desde </translation>
    </message>
</context>
<context>
    <name>FixIndexes</name>
    <message>
        <source>This will add missing indexes. Make sure Tessavorn is closed. Do you want to continue?</source>
        <translation>Esto añadirá los índices que faltan. Asegúrese de que Tessavorn está cerrado. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>A Backup will be made first. Click OK and choose a location for a backup to be made.</source>
        <translation>Primero se hará una copia de seguridad. Pulse Aceptar y elija dónde guardarla.</translation>
    </message>
    <message>
        <source>Error creating backup! Backup required before adding indexes</source>
        <translation>¡Error al crear la copia de seguridad! Se necesita una copia antes de añadir índices</translation>
    </message>
    <message>
        <source>Finished adding indexes.</source>
        <translation>Índices añadidos.</translation>
    </message>
</context>
<context>
    <name>FixLookup</name>
    <message>
        <source>Could not repair Lookup table. Make sure Tessavorn is closed.</source>
        <translation>No se pudo reparar la tabla Lookup. Asegúrese de que Tessavorn está cerrado.</translation>
    </message>
    <message>
        <source>Could not repair Payee table. Make sure Tessavorn is closed.</source>
        <translation>No se pudo reparar la tabla Payee. Asegúrese de que Tessavorn está cerrado.</translation>
    </message>
    <message>
        <source>Could not repair Memo table. Make sure Tessavorn is closed.</source>
        <translation>No se pudo reparar la tabla Memo. Asegúrese de que Tessavorn está cerrado.</translation>
    </message>
    <message>
        <source>Could not repair File table. Make sure Tessavorn is closed.</source>
        <translation>No se pudo reparar la tabla File. Asegúrese de que Tessavorn está cerrado.</translation>
    </message>
    <message>
        <source>Finished fixing table indexes.</source>
        <translation>Índices de las tablas corregidos.</translation>
    </message>
</context>
<context>
    <name>RepairData</name>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>The integrity check found:</source>
        <translation>La comprobación de integridad encontró:</translation>
    </message>
    <message>
        <source>These values cannot be read (table, record, field, value):</source>
        <translation>Estos valores no se pueden leer (tabla, registro, campo, valor):</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>The database as it was before the repair is kept in %1.</source>
        <translation>La base de datos tal como estaba antes de la reparación se guarda en %1.</translation>
    </message>
    <message>
        <source>Finished Repairing Data Files.</source>
        <translation>Reparación de los archivos de datos terminada.</translation>
    </message>
</context>
<context>
    <name>RestoreData</name>
    <message>
        <source>The data folder already holds %1. Replace it?</source>
        <translation>La carpeta de datos ya contiene %1. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Finished restoring to </source>
        <translation>Restauración terminada en </translation>
    </message>
    <message>
        <source>Restoring will overwrite your entire database with your backup Database.  Continue?</source>
        <translation>La restauración sobrescribirá toda su base de datos con la copia de seguridad.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Zip files (*.zip);;All files (*)</source>
        <translation>Archivos zip (*.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
</context>
<context>
    <name>SmallCommands</name>
    <message>
        <source>Clear main screen Left and Top?</source>
        <translation>¿Borrar la posición izquierda y superior de la pantalla principal?</translation>
    </message>
    <message>
        <source>Clear Sorting?</source>
        <translation>¿Borrar la ordenación?</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Data Utility for Tessavorn</source>
        <translation>Utilidad de datos para Tessavorn</translation>
    </message>
    <message>
        <source>It appears that Tessavorn is also running.</source>
        <translation>Parece que Tessavorn también se está ejecutando.</translation>
    </message>
    <message>
        <source>Make sure Tessavorn is closed before using the command buttons.</source>
        <translation>Asegúrese de que Tessavorn está cerrado antes de usar los botones de órdenes.</translation>
    </message>
</context>
<context>
    <name>UpdatePrimaryKeys</name>
    <message>
        <source>Finished backing up, repairing, fixing primary keys.</source>
        <translation>Copia de seguridad, reparación y corrección de claves primarias terminadas.</translation>
    </message>
    <message>
        <source>This gives every row of every table a new identifier. A backup will be made first. Make sure Tessavorn is closed. Do you want to continue?</source>
        <translation>Esto da un identificador nuevo a cada fila de cada tabla. Primero se hará una copia de seguridad. Asegúrese de que Tessavorn esté cerrado. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error creating backup! Backup required before fixing primary keys</source>
        <translation>¡Error al crear la copia de seguridad! Se necesita una copia de seguridad antes de corregir las claves primarias</translation>
    </message>
</context>
<context>
    <name>UtilitySession</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>tessafix</name>
    <message>
        <source>Data Utility</source>
        <translation>Utilidad de datos</translation>
    </message>
</context>
<context>
    <name>tv::tessafix::TfrmDataUtility</name>
    <message>
        <source>Data Utility - </source>
        <translation>Utilidad de datos - </translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Respaldar datos</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Repair Data</source>
        <translation>Reparar datos</translation>
    </message>
    <message>
        <source>Copy Data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Restore 001</source>
        <translation>Restaurar 001</translation>
    </message>
    <message>
        <source>Clear Position</source>
        <translation>Borrar posición</translation>
    </message>
    <message>
        <source>Fix Indexes</source>
        <translation>Corregir índices</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Update Primary Keys</source>
        <translation>Actualizar claves primarias</translation>
    </message>
    <message>
        <source>Fix indexes</source>
        <translation>Corregir índices</translation>
    </message>
    <message>
        <source>Fix Lookup</source>
        <translation>Corregir memoria de beneficiarios</translation>
    </message>
    <message>
        <source>Delete Sorting</source>
        <translation>Borrar ordenación</translation>
    </message>
    <message>
        <source>More Commands</source>
        <translation>Más comandos</translation>
    </message>
</context>
</TS>
