<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TessavornStart</name>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: the disk may be full or the file cannot be written. Changed settings will not be kept.</source>
        <translation>No se pudo guardar la configuración en &quot;%1&quot;: puede que el disco esté lleno o que no se pueda escribir en el archivo. Los cambios de la configuración no se conservarán.</translation>
    </message>
</context>
<context>
    <name>tv::ui::MainActions</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>New Checkbook Register File</source>
        <translation>Nuevo archivo de registro de chequera</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open Checkbook Register File</source>
        <translation>Abrir archivo de registro de chequera</translation>
    </message>
    <message>
        <source>&amp;Save Transactions As...</source>
        <translation>&amp;Guardar transacciones como...</translation>
    </message>
    <message>
        <source>&amp;Backup Database...</source>
        <translation>Copia de seguridad de la &amp;base de datos...</translation>
    </message>
    <message>
        <source>&amp;Restore Database...</source>
        <translation>&amp;Restaurar base de datos...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Repair &amp;Database</source>
        <translation>Reparar base de &amp;datos</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>&amp;Print Reports...</source>
        <translation>&amp;Imprimir informes...</translation>
    </message>
    <message>
        <source>Print Reports</source>
        <translation>Imprimir informes</translation>
    </message>
    <message>
        <source>Print Checks...</source>
        <translation>Imprimir cheques...</translation>
    </message>
    <message>
        <source>Print Checks</source>
        <translation>Imprimir cheques</translation>
    </message>
    <message>
        <source>Create New Filter</source>
        <translation>Crear filtro nuevo</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Establecer filtro</translation>
    </message>
    <message>
        <source>Load/Delete Saved Filter</source>
        <translation>Cargar/eliminar filtro guardado</translation>
    </message>
    <message>
        <source>Cancel Active Filter</source>
        <translation>Cancelar filtro activo</translation>
    </message>
    <message>
        <source>E&amp;xit Tessavorn</source>
        <translation>&amp;Salir de Tessavorn</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Grid Title Font</source>
        <translation>Fuente de los títulos de la cuadrícula</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <translation>Fuente de la cuadrícula</translation>
    </message>
    <message>
        <source>Selected Row Color</source>
        <translation>Color de la fila seleccionada</translation>
    </message>
    <message>
        <source>Income Text Color</source>
        <translation>Color del texto de ingresos</translation>
    </message>
    <message>
        <source>Expense Text Color</source>
        <translation>Color del texto de gastos</translation>
    </message>
    <message>
        <source>Negative Balance Text Color</source>
        <translation>Color del texto de saldo negativo</translation>
    </message>
    <message>
        <source>Tag Row Color</source>
        <translation>Color de fila marcada</translation>
    </message>
    <message>
        <source>Alternating Row Color</source>
        <translation>Color de filas alternas</translation>
    </message>
    <message>
        <source>Grid Background Color</source>
        <translation>Color de fondo de la cuadrícula</translation>
    </message>
    <message>
        <source>Uncleared Row Color</source>
        <translation>Color de fila no conciliada</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Add Transaction...</source>
        <translation>Agregar transacción...</translation>
    </message>
    <message>
        <source>Add New Transaction</source>
        <translation>Agregar transacción nueva</translation>
    </message>
    <message>
        <source>Add Transaction Using Date...</source>
        <translation>Agregar transacción con fecha...</translation>
    </message>
    <message>
        <source>Edit Transaction...</source>
        <translation>Editar transacción...</translation>
    </message>
    <message>
        <source>Edit Selected Transaction</source>
        <translation>Editar la transacción seleccionada</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Eliminar transacción</translation>
    </message>
    <message>
        <source>Delete Selected Transaction</source>
        <translation>Eliminar la transacción seleccionada</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliada</translation>
    </message>
    <message>
        <source>Copy Transaction</source>
        <translation>Copiar transacción</translation>
    </message>
    <message>
        <source>Copy Selected Transaction</source>
        <translation>Copiar la transacción seleccionada</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Tag All</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Untag All</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Find Value in Register</source>
        <translation>Buscar un valor en el registro</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>Ordenar...</translation>
    </message>
    <message>
        <source>Sort Transactions</source>
        <translation>Ordenar transacciones</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Contraseña...</translation>
    </message>
    <message>
        <source>Import Wizard...</source>
        <translation>Asistente de importación...</translation>
    </message>
    <message>
        <source>Import Wizard</source>
        <translation>Asistente de importación</translation>
    </message>
    <message>
        <source>Reoccurring Transactions...</source>
        <translation>Transacciones periódicas...</translation>
    </message>
    <message>
        <source>Manage Reoccurring Transactions</source>
        <translation>Administrar transacciones periódicas</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Abrir la calculadora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;About Tessavorn...</source>
        <translation>&amp;Acerca de Tessavorn...</translation>
    </message>
    <message>
        <source>Move Transaction Up</source>
        <translation>Subir transacción</translation>
    </message>
    <message>
        <source>Up|Move Transaction Up</source>
        <translation>Subir|Subir transacción</translation>
    </message>
    <message>
        <source>Move Transaction Down</source>
        <translation>Bajar transacción</translation>
    </message>
    <message>
        <source>Down|Move Transaction Down</source>
        <translation>Bajar|Bajar transacción</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Cheques</translation>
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
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Reoccur</source>
        <translation>Periódicas</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Increase Cleared Date 1 Day</source>
        <translation>Aumentar la fecha de conciliación 1 día</translation>
    </message>
    <message>
        <source>Decrease Cleared Date 1 Day</source>
        <translation>Disminuir la fecha de conciliación 1 día</translation>
    </message>
    <message>
        <source>Increase Cleared Time By 1 Hour</source>
        <translation>Aumentar la hora de conciliación 1 hora</translation>
    </message>
    <message>
        <source>Decrease Cleared Time By 1 Hour</source>
        <translation>Disminuir la hora de conciliación 1 hora</translation>
    </message>
    <message>
        <source>Increase Time By 1 Hour</source>
        <translation>Aumentar la hora 1 hora</translation>
    </message>
    <message>
        <source>Decrease Time By 1 Hour</source>
        <translation>Disminuir la hora 1 hora</translation>
    </message>
    <message>
        <source>Due Transactions</source>
        <translation>Transacciones vencidas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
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
        <source>Subcategories</source>
        <translation>Subcategorías</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>&amp;Reconcile...</source>
        <translation>&amp;Conciliar...</translation>
    </message>
    <message>
        <source>Reconcile with a Bank Statement</source>
        <translation>Conciliar con un extracto bancario</translation>
    </message>
    <message>
        <source>Reconciliations...</source>
        <translation>Conciliaciones...</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Balance Over Time...</source>
        <translation>Saldo a lo largo del tiempo...</translation>
    </message>
    <message>
        <source>Spending by Category...</source>
        <translation>Gastos por categoría...</translation>
    </message>
    <message>
        <source>Income and Expense by Month...</source>
        <translation>Ingresos y gastos por mes...</translation>
    </message>
    <message>
        <source>Payees Ranked...</source>
        <translation>Clasificación de beneficiarios...</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmMain</name>
    <message>
        <source>Move Transaction Up|Move Transaction Up</source>
        <translation>Subir transacción|Subir transacción</translation>
    </message>
    <message>
        <source>Move Transaction Up Disabled|Enable: Sort button &amp;&amp; remove all Sort Order</source>
        <translation>Subir transacción desactivado|Para activarlo: botón Ordenar y quite todo el orden</translation>
    </message>
    <message>
        <source>Move Transaction Down|Move Transaction Down</source>
        <translation>Bajar transacción|Bajar transacción</translation>
    </message>
    <message>
        <source>Move Transaction Down Disabled|Enable: Sort button &amp;&amp; remove all Sort Order</source>
        <translation>Bajar transacción desactivado|Para activarlo: botón Ordenar y quite todo el orden</translation>
    </message>
    <message>
        <source>Set Transaction Uncleared</source>
        <translation>Marcar la transacción como no conciliada</translation>
    </message>
    <message>
        <source>Set Transaction Cleared</source>
        <translation>Marcar la transacción como conciliada</translation>
    </message>
    <message>
        <source>Untag Transaction</source>
        <translation>Desmarcar transacción</translation>
    </message>
    <message>
        <source>Tag Transaction</source>
        <translation>Marcar transacción</translation>
    </message>
    <message>
        <source>Tessavorn - %1</source>
        <translation>Tessavorn - %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>%1 transactions of this file hold an amount that cannot be read. They show &quot;unreadable&quot; and count as 0 until you correct them; Repair Database lists them.</source>
        <translation>%1 transacciones de este archivo contienen un importe que no se puede leer. Muestran &quot;ilegible&quot; y cuentan como 0 hasta que las corrija; Reparar base de datos las enumera.</translation>
    </message>
    <message>
        <source>One transaction of this file holds an amount that cannot be read. It shows &quot;unreadable&quot; and counts as 0 until you correct it; Repair Database lists it.</source>
        <translation>Una transacción de este archivo contiene un importe que no se puede leer. Muestra &quot;ilegible&quot; y cuenta como 0 hasta que la corrija; Reparar base de datos la enumera.</translation>
    </message>
</context>
</TS>
