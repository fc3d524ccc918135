<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tv::checks::CheckListModel</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>Cheque n.º</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>tv::checks::CheckPrinting</name>
    <message>
        <source>The check template has no query named &quot;Data&quot;.</source>
        <translation>La plantilla de cheque no tiene ninguna consulta llamada &quot;Data&quot;.</translation>
    </message>
    <message>
        <source>The check template&apos;s query yields no field &quot;Amount&quot;.</source>
        <translation>La consulta de la plantilla de cheque no da ningún campo &quot;Amount&quot;.</translation>
    </message>
</context>
<context>
    <name>tv::checks::CheckTemplate</name>
    <message>
        <source>The file is not a check template.</source>
        <translation>El archivo no es una plantilla de cheque.</translation>
    </message>
</context>
<context>
    <name>tv::checks::TemplateCommands</name>
    <message>
        <source>Check Template Files (*.ctf)</source>
        <translation>Archivos de plantilla de cheque (*.ctf)</translation>
    </message>
    <message>
        <source>Pick template for new check template</source>
        <translation>Elija la plantilla para la nueva plantilla de cheque</translation>
    </message>
    <message>
        <source>Check Template Editor - %1</source>
        <translation>Editor de plantillas de cheque - %1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Delete Check Template?</source>
        <translation>¿Eliminar la plantilla de cheque?</translation>
    </message>
    <message>
        <source>Import Check Template</source>
        <translation>Importar plantilla de cheque</translation>
    </message>
    <message>
        <source>Export Check Template</source>
        <translation>Exportar plantilla de cheque</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::TfrmPrintChecks</name>
    <message>
        <source>Print Checks</source>
        <translation>Imprimir cheques</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print Preview Selected Checks</source>
        <translation>Vista previa de los cheques seleccionados</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>New Check Template</source>
        <translation>Nueva plantilla de cheque</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Selected Check Template</source>
        <translation>Editar la plantilla de cheque seleccionada</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Check Template</source>
        <translation>Importar plantilla de cheque</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Check Template</source>
        <translation>Exportar plantilla de cheque</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Selected Check Template</source>
        <translation>Eliminar la plantilla de cheque seleccionada</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select All Checks</source>
        <translation>Seleccionar todos los cheques</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Unselect All Checks</source>
        <translation>Deseleccionar todos los cheques</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unprinted</source>
        <translation>No impresos</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Start Label Number</source>
        <translation>Número de la primera etiqueta</translation>
    </message>
    <message>
        <source>Start Position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>&amp;Check Template</source>
        <translation>&amp;Plantilla de cheque</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Hundredths of an inch, from -50 to 50</source>
        <translation>Centésimas de pulgada, de -50 a 50</translation>
    </message>
    <message>
        <source>Across (right)</source>
        <translation>Horizontal (derecha)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vertical (abajo)</translation>
    </message>
    <message>
        <source>Alignment Page</source>
        <translation>Página de alineación</translation>
    </message>
    <message>
        <source>Print an alignment page on plain paper</source>
        <translation>Imprimir una página de alineación en papel normal</translation>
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
        <source>Mark Selected as Printed</source>
        <translation>Marcar seleccionados como impresos</translation>
    </message>
    <message>
        <source>Mark Selected as Unprinted</source>
        <translation>Marcar seleccionados como no impresos</translation>
    </message>
    <message>
        <source>Edit Template Description</source>
        <translation>Editar la descripción de la plantilla</translation>
    </message>
    <message>
        <source>Choose a check template first.</source>
        <translation>Elija primero una plantilla de cheque.</translation>
    </message>
    <message>
        <source>No checks selected.  Click at least one Select checkbox.</source>
        <translation>No hay cheques seleccionados.  Marque al menos una casilla Seleccionar.</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::TfrmTemplateName</name>
    <message>
        <source>Template Name</source>
        <translation>Nombre de plantilla</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&apos;Template&apos; Name cannot be blank.</source>
        <translation>El nombre de la &apos;Plantilla&apos; no puede estar en blanco.</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::TfrmTemplatePicker</name>
    <message>
        <source>Existing</source>
        <translation>Existentes</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizadas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de plantilla</translation>
    </message>
</context>
</TS>
