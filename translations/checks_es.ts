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
    <message>
        <source>Checks print from the register: the query of &quot;Data&quot; reads Register, with payee, paytype, memo and file joined to it.</source>
        <translation>Los cheques se imprimen desde el registro: la consulta de &quot;Data&quot; lee Register, con payee, paytype, memo y file unidas a ella.</translation>
    </message>
    <message>
        <source>Checks print from the query of &quot;Data&quot;: its first five lines select from Register (joins allowed, no WHERE of its own), Print Checks puts its WHERE after them, and two lines follow (GROUP BY and ORDER BY). Start Query writes this layout.</source>
        <translation>Los cheques se imprimen desde la consulta de &quot;Data&quot;: sus cinco primeras líneas seleccionan de Register (se permiten uniones, sin WHERE propio), Imprimir cheques pone su WHERE tras ellas, y siguen dos líneas (GROUP BY y ORDER BY). Iniciar consulta escribe esta disposición.</translation>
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
    <name>tv::checks::DesignerModel</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>Encabezado de página</translation>
    </message>
    <message>
        <source>Column Header</source>
        <translation>Encabezado de columna</translation>
    </message>
    <message>
        <source>Group Header: %1</source>
        <translation>Encabezado de grupo: %1</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Group Footer: %1</source>
        <translation>Pie de grupo: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Pie de página</translation>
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
    <name>tv::checks::ui::BandDialog</name>
    <message>
        <source>A group band needs the expression whose change starts a new group.</source>
        <translation>Una banda de grupo necesita la expresión cuyo cambio inicia un grupo nuevo.</translation>
    </message>
    <message>
        <source>Add New Band</source>
        <translation>Agregar banda nueva</translation>
    </message>
    <message>
        <source>Group Header</source>
        <translation>Encabezado de grupo</translation>
    </message>
    <message>
        <source>Group Footer</source>
        <translation>Pie de grupo</translation>
    </message>
    <message>
        <source>&amp;Band</source>
        <translation>&amp;Banda</translation>
    </message>
    <message>
        <source>&amp;Group expression</source>
        <translation>Expresión de &amp;grupo</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::BandPropertiesDialog</name>
    <message>
        <source>&amp;Height (in)</source>
        <translation>Alt&amp;ura (pulg.)</translation>
    </message>
    <message>
        <source>&amp;Group expression</source>
        <translation>Expresión de &amp;grupo</translation>
    </message>
    <message>
        <source>Print on the &amp;first page</source>
        <translation>Imprimir en la &amp;primera página</translation>
    </message>
    <message>
        <source>Print on the &amp;last page</source>
        <translation>Imprimir en la ú&amp;ltima página</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::DatasetDialog</name>
    <message>
        <source>Database Options</source>
        <translation>Opciones de base de datos</translation>
    </message>
    <message>
        <source>Datasets</source>
        <translation>Conjuntos de datos</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Cambiar &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>&amp;Start Query</source>
        <translation>&amp;Iniciar consulta</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Fields of the query</source>
        <translation>Campos de la consulta</translation>
    </message>
    <message>
        <source>List &amp;Fields</source>
        <translation>Listar &amp;campos</translation>
    </message>
    <message>
        <source>Calculated fields</source>
        <translation>Campos calculados</translation>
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
        <source>Add Fi&amp;eld...</source>
        <translation>Agregar ca&amp;mpo...</translation>
    </message>
    <message>
        <source>Remove Fie&amp;ld</source>
        <translation>Quitar cam&amp;po</translation>
    </message>
    <message>
        <source>There is already a dataset named %1.</source>
        <translation>Ya existe un conjunto de datos llamado %1.</translation>
    </message>
    <message>
        <source>New Dataset</source>
        <translation>Conjunto de datos nuevo</translation>
    </message>
    <message>
        <source>Rename Dataset</source>
        <translation>Cambiar nombre del conjunto de datos</translation>
    </message>
    <message>
        <source>Remove the dataset %1?</source>
        <translation>¿Quitar el conjunto de datos %1?</translation>
    </message>
    <message>
        <source>Replace the query with a new one over %1?</source>
        <translation>¿Reemplazar la consulta por una nueva sobre %1?</translation>
    </message>
    <message>
        <source>New Calculated Field</source>
        <translation>Campo calculado nuevo</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::ElementDialog</name>
    <message>
        <source>Element Properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Data Field</source>
        <translation>Campo de datos</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Field or expression</source>
        <translation>&amp;Campo o expresión</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Word w&amp;rap</source>
        <translation>&amp;Ajuste de línea</translation>
    </message>
    <message>
        <source>&amp;Auto stretch</source>
        <translation>Estirar a&amp;utomáticamente</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>&amp;Shape</source>
        <translation>&amp;Forma</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>(an image)</source>
        <translation>(una imagen)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>F&amp;ont...</source>
        <translation>F&amp;uente...</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>C&amp;olor...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>A&amp;lignment</source>
        <translation>A&amp;lineación</translation>
    </message>
    <message>
        <source>L&amp;eft (in)</source>
        <translation>&amp;Izquierda (pulg.)</translation>
    </message>
    <message>
        <source>To&amp;p (in)</source>
        <translation>A&amp;rriba (pulg.)</translation>
    </message>
    <message>
        <source>&amp;Width (in)</source>
        <translation>A&amp;ncho (pulg.)</translation>
    </message>
    <message>
        <source>&amp;Height (in)</source>
        <translation>Al&amp;to (pulg.)</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is not an image that can be read.</source>
        <translation>%1 no es una imagen que se pueda leer.</translation>
    </message>
    <message>
        <source>An element needs a name.</source>
        <translation>Un elemento necesita un nombre.</translation>
    </message>
    <message>
        <source>Another element is named %1.</source>
        <translation>Otro elemento se llama %1.</translation>
    </message>
    <message>
        <source>Choose a field or type an expression.</source>
        <translation>Elija un campo o escriba una expresión.</translation>
    </message>
    <message>
        <source>The width must be at least %1 in.</source>
        <translation>El ancho debe ser de al menos %1 pulg.</translation>
    </message>
    <message>
        <source>The height must be at least %1 in.</source>
        <translation>El alto debe ser de al menos %1 pulg.</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::ReportOptionsDialog</name>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papel</translation>
    </message>
    <message>
        <source>Paper &amp;width (in)</source>
        <translation>&amp;Ancho del papel (pulg.)</translation>
    </message>
    <message>
        <source>Paper &amp;height (in)</source>
        <translation>Al&amp;to del papel (pulg.)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>&amp;Orientation</source>
        <translation>&amp;Orientación</translation>
    </message>
    <message>
        <source>&amp;Left margin (in)</source>
        <translation>Margen &amp;izquierdo (pulg.)</translation>
    </message>
    <message>
        <source>Top &amp;margin (in)</source>
        <translation>&amp;Margen superior (pulg.)</translation>
    </message>
    <message>
        <source>&amp;Right margin (in)</source>
        <translation>Margen &amp;derecho (pulg.)</translation>
    </message>
    <message>
        <source>&amp;Bottom margin (in)</source>
        <translation>Margen in&amp;ferior (pulg.)</translation>
    </message>
    <message>
        <source>Print the &amp;MICR line (clear it for check stock that has the line printed already)</source>
        <translation>Imprimir la línea &amp;MICR (desmárquela para cheques que ya traen la línea impresa)</translation>
    </message>
    <message>
        <source>The paper is smaller than the template&apos;s checks: inside its margins it must be at least %1 in wide and %2 in high.</source>
        <translation>El papel es más pequeño que los cheques de la plantilla: dentro de sus márgenes debe medir al menos %1 pulg. de ancho y %2 pulg. de alto.</translation>
    </message>
</context>
<context>
    <name>tv::checks::ui::TfrmDesigner</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Data Field</source>
        <translation>Campo de datos</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Check Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Check Template Editor - %1</source>
        <translation>Editor de plantillas de cheque - %1</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Database Options</source>
        <translation>Opciones de base de datos</translation>
    </message>
    <message>
        <source>Add New Label</source>
        <translation>Agregar etiqueta nueva</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Add New Expression</source>
        <translation>Agregar expresión nueva</translation>
    </message>
    <message>
        <source>Add New Memo</source>
        <translation>Agregar memo nuevo</translation>
    </message>
    <message>
        <source>Add New Shape</source>
        <translation>Agregar forma nueva</translation>
    </message>
    <message>
        <source>Add New Image</source>
        <translation>Agregar imagen nueva</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Add New Band</source>
        <translation>Agregar banda nueva</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select/Move Element</source>
        <translation>Seleccionar/mover elemento</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut Element to Clipboard</source>
        <translation>Cortar elemento al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Element to Clipboard</source>
        <translation>Copiar elemento al portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste Element from Clipboard</source>
        <translation>Pegar elemento del portapapeles</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Changes</source>
        <translation>Deshacer cambios</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Send Element to Back</source>
        <translation>Enviar elemento al fondo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Bring Element to Front</source>
        <translation>Traer elemento al frente</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opciones de vista</translation>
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
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Editor</source>
        <translation>Cerrar editor</translation>
    </message>
    <message>
        <source>Click inside a band to place the element; the Band button adds one.</source>
        <translation>Haga clic dentro de una banda para colocar el elemento; el botón Banda agrega una.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation>%1: %2 «%3»</translation>
    </message>
    <message>
        <source>X: %1 in  Y: %2 in</source>
        <translation>X: %1 pulg.  Y: %2 pulg.</translation>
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
    <message>
        <source>Bank Details</source>
        <translation>Datos bancarios</translation>
    </message>
    <message>
        <source>The account holder, bank and numbers the checks print</source>
        <translation>El titular, el banco y los números que imprimen los cheques</translation>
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
<context>
    <name>tv::checks::ui::ViewOptionsDialog</name>
    <message>
        <source>View Options</source>
        <translation>Opciones de vista</translation>
    </message>
    <message>
        <source>&amp;Show grid</source>
        <translation>&amp;Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>S&amp;nap to grid</source>
        <translation>A&amp;justar a la cuadrícula</translation>
    </message>
</context>
</TS>
