<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Voltaris shows the electrostatic field of point charges in the plane, for physics lessons: probe arrows, field lines and equipotentials, coloured by field strength.

Written in C++ on Qt 6.</source>
        <translation>Voltaris zeigt das elektrostatische Feld von Punktladungen in der Ebene, für den Physikunterricht: Feldpfeile, Feldlinien und Äquipotentiallinien, gefärbt nach der Feldstärke.

Geschrieben in C++ mit Qt 6.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1
%2</source>
        <translation>Version %1
%2</translation>
    </message>
    <message>
        <source>A positive charge and its field</source>
        <translation>Eine positive Ladung und ihr Feld</translation>
    </message>
    <message>
        <source>Voltaris logo</source>
        <translation>Logo von Voltaris</translation>
    </message>
    <message>
        <source>About Voltaris</source>
        <translation>Über Voltaris</translation>
    </message>
</context>
<context>
    <name>Charges</name>
    <message>
        <source>New Electrical Charge</source>
        <translation>Neue elektrische Ladung</translation>
    </message>
    <message>
        <source>Enter electrical charge:
(Value between -100&apos;000 and 100&apos;000)</source>
        <translation>Elektrische Ladung eingeben:
(Wert zwischen -100&apos;000 und 100&apos;000)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No more charges can be placed. %1</source>
        <translation>Es können keine weiteren Ladungen gesetzt werden. %1</translation>
    </message>
    <message>
        <source>Change Charge</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Ladung ändern</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws the lesson without a window and writes the picture given by --output.</source>
        <translation>Zeichnet die Unterrichtsdatei ohne Fenster und schreibt das Bild, das --output angibt.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>Unterrichtsdatei</translation>
    </message>
    <message>
        <source>The picture to write; its type follows the extension: .png, .bmp, .jpg, .jpeg, .svg or .pdf.</source>
        <translation>Das zu schreibende Bild; seine Art folgt der Endung: .png, .bmp, .jpg, .jpeg, .svg oder .pdf.</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The canvas&apos;s size in pixels (default: the canvas on a %1 x %2 screen, %3x%4).</source>
        <translation>Die Größe der Zeichenfläche in Pixeln (Vorgabe: die Zeichenfläche auf einem Bildschirm von %1 x %2, %3x%4).</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>Shows the electrostatic field of point charges, for physics lessons.</source>
        <translation>Zeigt das elektrostatische Feld von Punktladungen, für den Physikunterricht.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Befehlszeile.</translation>
    </message>
    <message>
        <source>A lesson file (*.voltaris) to open at start.</source>
        <translation>Eine Unterrichtsdatei (*.voltaris), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>[lesson]</source>
        <translation>[Unterrichtsdatei]</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>Die Option --%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>More than one lesson is given.</source>
        <translation>Es ist mehr als eine Unterrichtsdatei angegeben.</translation>
    </message>
    <message>
        <source>--output needs --render.</source>
        <translation>--output braucht --render.</translation>
    </message>
    <message>
        <source>--size needs --render.</source>
        <translation>--size braucht --render.</translation>
    </message>
    <message>
        <source>--render needs --output.</source>
        <translation>--render braucht --output.</translation>
    </message>
    <message>
        <source>The picture %1 is not .png, .bmp, .jpg, .jpeg, .svg or .pdf.</source>
        <translation>Das Bild %1 ist nicht .png, .bmp, .jpg, .jpeg, .svg oder .pdf.</translation>
    </message>
    <message>
        <source>The size %1 is not WxH with both from %2 to %3.</source>
        <translation>Die Größe %1 ist nicht BxH mit beiden Werten von %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Save the changes to the scene?</source>
        <translation>Die Änderungen an der Szene speichern?</translation>
    </message>
    <message>
        <source>Save the changes to the lesson “%1”?</source>
        <translation>Die Änderungen an der Unterrichtsdatei „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Right-click to place a charge · Left-click to place a probe · F1 for help</source>
        <translation>Rechtsklick setzt eine Ladung · Linksklick setzt einen Messpunkt · F1 für die Hilfe</translation>
    </message>
</context>
<context>
    <name>Equipotentials</name>
    <message>
        <source>Show Equipotentials</source>
        <translation>Äquipotentiallinien anzeigen</translation>
    </message>
    <message>
        <source>Highest potential:</source>
        <translation>Höchstes Potential:</translation>
    </message>
    <message>
        <source>Difference between two equipotentials:</source>
        <translation>Potentialdifferenz benachbarter Äquipotentiallinien:</translation>
    </message>
    <message>
        <source>Create low resolution preview</source>
        <translation>Grobe Vorschau erstellen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Dipole</source>
        <translation>Dipol</translation>
    </message>
    <message>
        <source>Two like charges</source>
        <translation>Zwei gleichnamige Ladungen</translation>
    </message>
    <message>
        <source>Parallel-plate capacitor</source>
        <translation>Plattenkondensator</translation>
    </message>
    <message>
        <source>Quadrupole</source>
        <translation>Quadrupol</translation>
    </message>
    <message>
        <source>Gauss&apos;s law: +2q and −q</source>
        <translation>Gaußsches Gesetz: +2q und −q</translation>
    </message>
    <message>
        <source>Three charges on a triangle</source>
        <translation>Drei Ladungen im Dreieck</translation>
    </message>
    <message>
        <source>Ring of charges</source>
        <translation>Ladungsring</translation>
    </message>
    <message>
        <source>Charge beside a grounded plane (image charge)</source>
        <translation>Ladung vor einer geerdeten Ebene (Spiegelladung)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Notebooks (*.nb)|*.nb|</source>
        <translation>Notebooks (*.nb)|*.nb|</translation>
    </message>
    <message>
        <source>Export To Mathematica</source>
        <translation>Nach Mathematica exportieren</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>charge %1</source>
        <translation>Ladung %1</translation>
    </message>
    <message>
        <source>probe %1</source>
        <translation>Messpunkt %1</translation>
    </message>
    <message>
        <source>the grid</source>
        <translation>das Gitter</translation>
    </message>
    <message>
        <source>the lesson</source>
        <translation>die Unterrichtsdatei</translation>
    </message>
    <message>
        <source>It holds %1 charges.</source>
        <translation>Die Datei enthält %1 Ladungen.</translation>
    </message>
    <message>
        <source>It holds %1 probes.</source>
        <translation>Die Datei enthält %1 Messpunkte.</translation>
    </message>
    <message>
        <source>It holds %1 probes, %2 of them in the field grid.</source>
        <translation>Die Datei enthält %1 Messpunkte, %2 davon im Feldgitter.</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;.</source>
        <translation>%1 hat kein „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not %3.</source>
        <translation>%2: „%1“ muss %3 sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a finite number.</source>
        <translation>%2: „%1“ muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>Its version %1 is not known; this program reads version %2.</source>
        <translation>Die Version %1 der Datei ist unbekannt; dieses Programm liest Version %2.</translation>
    </message>
    <message>
        <source>The grid size %1 is not a whole number from %2 to %3.</source>
        <translation>Die Gittergröße %1 ist keine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>&quot;display&quot; is neither &quot;arrows&quot; nor &quot;grains&quot;.</source>
        <translation>„display“ ist weder „arrows“ noch „grains“.</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>The file could not be read whole</source>
        <translation>Die Datei konnte nicht ganz gelesen werden</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The name or the value cannot be stored</source>
        <translation>Der Name oder der Wert kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>No file, section or key is named</source>
        <translation>Keine Datei, kein Abschnitt oder kein Schlüssel ist genannt</translation>
    </message>
    <message>
        <source>No file or section is named</source>
        <translation>Keine Datei oder kein Abschnitt ist genannt</translation>
    </message>
    <message>
        <source>The lock file %1 is not a plain file</source>
        <translation>Die Sperrdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Another program is saving it and keeps it locked</source>
        <translation>Ein anderes Programm speichert die Datei gerade und hält sie gesperrt</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>It is not a JSON file: %1 at byte %2.</source>
        <translation>Die Datei ist keine JSON-Datei: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>It holds no JSON object.</source>
        <translation>Die Datei enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The link %1 belongs to another user and is not followed</source>
        <translation>Die Verknüpfung %1 gehört einem anderen Benutzer und wird nicht verfolgt</translation>
    </message>
    <message>
        <source>It was replaced while it was being saved</source>
        <translation>Die Datei wurde ersetzt, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>The amount of %1 is %2; an amount lies between %3 and %4 and is not 0.</source>
        <translation>%1 hat den Wert %2; erlaubt sind Werte von %3 bis %4 außer 0.</translation>
    </message>
    <message>
        <source>entry %1 of &quot;lines&quot;</source>
        <translation>Eintrag %1 von „lines“</translation>
    </message>
    <message>
        <source>entry %1 of &quot;views&quot;</source>
        <translation>Eintrag %1 von „views“</translation>
    </message>
    <message>
        <source>%1 is not %2.</source>
        <translation>%1 muss %2 sein.</translation>
    </message>
    <message>
        <source>The lines per charge of %1 are %2, not a whole number from %3 to %4.</source>
        <translation>%1: Die Linien pro Ladung sind %2 statt einer ganzen Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is %3, not a whole number from 1 to %4.</source>
        <translation>%2: „%1“ ist %3 statt einer ganzen Zahl von 1 bis %4.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Show Field</source>
        <translation>Feld anzeigen</translation>
    </message>
    <message>
        <source>Enter number of horizontal grid points:
(Value between 2 and 300)</source>
        <translation>Gitterpunkte pro Zeile eingeben:
(Wert zwischen 2 und 300)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Fieldlines</name>
    <message>
        <source>Show Field Lines</source>
        <translation>Feldlinien anzeigen</translation>
    </message>
    <message>
        <source>Enter number of field lines per charge:
(Value between 1 and 360)</source>
        <translation>Feldlinien pro Ladung eingeben:
(Wert zwischen 1 und 360)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>contents</source>
        <comment>the manual&apos;s first page, in the resource folder of its language (de/contents)</comment>
        <translation>de/contents</translation>
    </message>
</context>
<context>
    <name>InputFaults</name>
    <message>
        <source>“%1” is not a number this field takes.</source>
        <translation>„%1“ ist keine Zahl, die dieses Feld annimmt.</translation>
    </message>
    <message>
        <source>The field is empty.</source>
        <translation>Das Feld ist leer.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>“%1” can be read as two different numbers.</source>
        <translation>„%1“ lässt sich als zwei verschiedene Zahlen lesen.</translation>
    </message>
    <message>
        <source>“%1” is not a whole number.</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The charge must lie between %1 and %2 and must not be 0.</source>
        <translation>Die Ladung muss zwischen %1 und %2 liegen und darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Sprache der Anwendung wechseln</translation>
    </message>
    <message>
        <source>Language of Voltaris. It applies at the next start.</source>
        <translation>Sprache von Voltaris. Die Änderung wird beim nächsten Start wirksam.</translation>
    </message>
    <message>
        <source>The &amp;system&apos;s language</source>
        <translation>Die Sprache des &amp;Systems</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The language could not be saved in %1:
%2</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The language cannot be saved: no folder for the settings file was found (XDG_CONFIG_HOME, HOME and the password database name none).</source>
        <translation>Die Sprache kann nicht gespeichert werden: Es wurde kein Ordner für die Einstellungsdatei gefunden (XDG_CONFIG_HOME, HOME und die Benutzerdatenbank nennen keinen).</translation>
    </message>
    <message>
        <source>&amp;Deutsch (German)</source>
        <translation>&amp;Deutsch</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Potential</source>
        <translation>Potential</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Lessons (*.voltaris)|*.voltaris|</source>
        <translation>Unterrichtsdateien (*.voltaris)|*.voltaris|</translation>
    </message>
    <message>
        <source>The lesson %1 could not be opened:
%2</source>
        <translation>Die Unterrichtsdatei %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Unterrichtsdatei öffnen</translation>
    </message>
    <message>
        <source>Save Lesson As</source>
        <translation>Unterrichtsdatei speichern unter</translation>
    </message>
    <message>
        <source>The lesson %1 no longer exists. It is removed from the list.</source>
        <translation>Die Unterrichtsdatei %1 gibt es nicht mehr. Sie wird aus der Liste entfernt.</translation>
    </message>
</context>
<context>
    <name>LessonPicture</name>
    <message>
        <source>the lesson %1 could not be opened: %2</source>
        <translation>Die Unterrichtsdatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>It is the lesson itself</source>
        <translation>Das ist die Unterrichtsdatei selbst</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>Live Lines would take too long for this scene and are turned off. The lines are drawn once more as their commands draw them.</source>
        <translation>Linien live mitzuführen dauert für diese Szene zu lange und wird ausgeschaltet. Die Linien werden noch einmal so gezeichnet, wie ihre Befehle sie zeichnen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Lesson...</source>
        <translation>Unterrichtsdatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;Lesson As...</source>
        <translation>Unterrichtsdatei &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Print Picture...</source>
        <translation>Bild &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Pict&amp;ure As...</source>
        <translation>Bild speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>I&amp;mage</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>&amp;Show &amp;Field...</source>
        <translation>&amp;Feld anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Show Field &amp;Lines...</source>
        <translation>Feld&amp;linien anzeigen...</translation>
    </message>
    <message>
        <source>Show &amp;Equipotentials...</source>
        <translation>Äqui&amp;potentiallinien anzeigen...</translation>
    </message>
    <message>
        <source>C&amp;lear Field &amp;&amp; Charges</source>
        <translation>Feld &amp;und Ladungen löschen</translation>
    </message>
    <message>
        <source>Clea&amp;r Field</source>
        <translation>Feld lös&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Field As &amp;Vectors</source>
        <translation>Feld als &amp;Vektoren</translation>
    </message>
    <message>
        <source>Field As &amp;Grains</source>
        <translation>Feld als &amp;Grießkörner</translation>
    </message>
    <message>
        <source>Use &amp;Colors</source>
        <translation>&amp;Farben verwenden</translation>
    </message>
    <message>
        <source>&amp;Thick Field Lines</source>
        <translation>&amp;Dicke Feldlinien</translation>
    </message>
    <message>
        <source>Show &amp;Readout</source>
        <translation>&amp;Messwerte anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>&amp;Sprache der Anwendung wechseln...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Voltaris...</translation>
    </message>
    <message>
        <source>Lines in Pr&amp;oportion to Charge</source>
        <translation>Linien p&amp;roportional zur Ladung</translation>
    </message>
    <message>
        <source>&amp;Arrows on Field Lines</source>
        <translation>&amp;Pfeile auf Feldlinien</translation>
    </message>
    <message>
        <source>&amp;Potential Background</source>
        <translation>Potential als &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Show &amp;Null Points</source>
        <translation>Feldfreie P&amp;unkte anzeigen</translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation>&amp;Weißer Hintergrund</translation>
    </message>
    <message>
        <source>Export To &amp;Mathematica...</source>
        <translation>Nach &amp;Mathematica exportieren...</translation>
    </message>
    <message>
        <source>No examples found</source>
        <translation>Keine Beispiele gefunden</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open E&amp;xample</source>
        <translation>Beispie&amp;l öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Lesson</source>
        <translation>Unterrichtsdatei speic&amp;hern</translation>
    </message>
    <message>
        <source>Export Probe &amp;Values...</source>
        <translation>Werte der Messpunkte e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Label &amp;Equipotentials</source>
        <translation>Äquipotentiallinien &amp;beschriften</translation>
    </message>
    <message>
        <source>Projector &amp;Colors</source>
        <translation>&amp;Projektorfarben</translation>
    </message>
    <message>
        <source>Show Charge &amp;Signs</source>
        <translation>Ladungs&amp;zeichen anzeigen</translation>
    </message>
    <message>
        <source>Show Charge &amp;Amounts</source>
        <translation>Ladungs&amp;werte anzeigen</translation>
    </message>
    <message>
        <source>Arrows Show &amp;Direction Only</source>
        <translation>Pfeile nur als &amp;Richtung</translation>
    </message>
    <message>
        <source>E&amp;xact Field Lines</source>
        <translation>E&amp;xakte Feldlinien</translation>
    </message>
    <message>
        <source>&amp;Change Charge...</source>
        <translation>Ladung ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Live Lines</source>
        <translation>Linien &amp;live mitführen</translation>
    </message>
</context>
<context>
    <name>Mouse</name>
    <message>
        <source>No more probes can be placed. %1</source>
        <translation>Es können keine weiteren Messpunkte gesetzt werden. %1</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>The options could not be saved in %1:
%2

They apply until Voltaris is closed.</source>
        <translation>Die Optionen konnten nicht in %1 gespeichert werden:
%2

Sie gelten, bis Voltaris geschlossen wird.</translation>
    </message>
    <message>
        <source>The options cannot be saved: no folder for the settings file was found (XDG_CONFIG_HOME, HOME and the password database name none).

They apply until Voltaris is closed.</source>
        <translation>Die Optionen können nicht gespeichert werden: Es wurde kein Ordner für die Einstellungsdatei gefunden (XDG_CONFIG_HOME, HOME und die Benutzerdatenbank nennen keinen).

Sie gelten, bis Voltaris geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>ProbeValues</name>
    <message>
        <source>Comma-separated values (*.csv)|*.csv|</source>
        <translation>Kommagetrennte Werte (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>Export Probe Values</source>
        <translation>Werte der Messpunkte exportieren</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>q = %1</source>
        <translation>q = %1</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>|E| = %1</source>
        <translation>|E| = %1</translation>
    </message>
    <message>
        <source> at %1°</source>
        <translation>, Richtung %1°</translation>
    </message>
    <message>
        <source>φ = %1</source>
        <translation>φ = %1</translation>
    </message>
    <message>
        <source>E = 0</source>
        <translation>E = 0</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Voltaris closed unexpectedly. Restore the unsaved scene?</source>
        <translation>Voltaris wurde unerwartet beendet. Die ungespeicherte Szene wiederherstellen?</translation>
    </message>
    <message>
        <source>Voltaris closed unexpectedly. Restore the scene from “%1”?</source>
        <translation>Voltaris wurde unerwartet beendet. Die Szene aus „%1“ wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SceneAccess</name>
    <message>
        <source>Charge %1 at %2</source>
        <comment>a charge&apos;s amount and place</comment>
        <translation>Ladung %1 bei %2</translation>
    </message>
    <message>
        <source>Charge %1 placed at %2</source>
        <translation>Ladung %1 bei %2 gesetzt</translation>
    </message>
    <message>
        <source>Charge %1 moved to %2</source>
        <translation>Ladung %1 nach %2 verschoben</translation>
    </message>
    <message>
        <source>Charge at %2 changed to %1</source>
        <translation>Ladung bei %2 in %1 geändert</translation>
    </message>
    <message>
        <source>Charge %1 at %2 deleted</source>
        <translation>Ladung %1 bei %2 gelöscht</translation>
    </message>
    <message>
        <source>Probe placed at %1: %2</source>
        <translation>Messpunkt bei %1 gesetzt: %2</translation>
    </message>
    <message>
        <source>Cursor at %1: %2</source>
        <translation>Cursor bei %1: %2</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>No charges</source>
        <translation>Keine Ladungen</translation>
    </message>
    <message>
        <source>%1 at (%2, %3)</source>
        <comment>a charge&apos;s amount and place</comment>
        <translation>%1 bei (%2, %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the charges not listed</comment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n charge(s): %1</source>
        <translation>
            <numerusform>%n Ladung: %1</numerusform>
            <numerusform>%n Ladungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a %1 × %1 field grid</source>
        <translation>ein Feldgitter von %1 × %1</translation>
    </message>
    <message numerus="yes">
        <source>%n probe(s)</source>
        <comment>placed by hand</comment>
        <translation>
            <numerusform>%n Messpunkt</numerusform>
            <numerusform>%n Messpunkte</numerusform>
        </translation>
    </message>
    <message>
        <source>field as grains</source>
        <translation>Feld als Grießkörner</translation>
    </message>
    <message>
        <source>field lines shown</source>
        <translation>Feldlinien angezeigt</translation>
    </message>
    <message>
        <source>equipotentials shown</source>
        <translation>Äquipotentiallinien angezeigt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>joins the parts of the description</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Field picture</source>
        <translation>Feldbild</translation>
    </message>
    <message>
        <source>potential background shown</source>
        <translation>Potential als Hintergrund angezeigt</translation>
    </message>
    <message>
        <source>no null points</source>
        <translation>keine feldfreien Punkte</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <comment>a null point&apos;s place</comment>
        <translation>(%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n null point(s) marked at %1</source>
        <translation>
            <numerusform>%n feldfreier Punkt bei %1</numerusform>
            <numerusform>%n feldfreie Punkte bei %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the world %1 to %2 across, %3 to %4 up</source>
        <translation>die Welt von %1 bis %2 in der Breite, von %3 bis %4 in der Höhe</translation>
    </message>
</context>
<context>
    <name>SceneLimits</name>
    <message>
        <source>A scene holds at most %1 charges.</source>
        <translation>Eine Szene enthält höchstens %1 Ladungen.</translation>
    </message>
    <message>
        <source>A scene holds at most %1 probes, the field grid&apos;s included.</source>
        <translation>Eine Szene enthält höchstens %1 Messpunkte, die des Feldgitters eingeschlossen.</translation>
    </message>
    <message>
        <source>What the long commands keep for saved and printed pictures may take at most %1 MB; what was drawn so far is shown.</source>
        <translation>Was die langen Befehle für gespeicherte und gedruckte Bilder aufbewahren, darf höchstens %1 MB belegen; das bisher Gezeichnete wird angezeigt.</translation>
    </message>
    <message>
        <source>Show Field Lines stopped after %1 of %2 lines.</source>
        <translation>Feldlinien anzeigen hat nach %1 von %2 Linien angehalten.</translation>
    </message>
    <message>
        <source>Show Equipotentials stopped after %1 of %2 columns of pixels.</source>
        <translation>Äquipotentiallinien anzeigen hat nach %1 von %2 Pixelspalten angehalten.</translation>
    </message>
</context>
<context>
    <name>ScreenNumbers</name>
    <message>
        <source>x %1, y %2</source>
        <comment>a point of the world</comment>
        <translation>x %1; y %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Calculating Equipotentials...</source>
        <translation>Äquipotentiallinien werden berechnet...</translation>
    </message>
    <message>
        <source>Calculating Field Lines...</source>
        <translation>Feldlinien werden berechnet...</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The file %1 could not be written:
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>The drawing could not be made.</source>
        <translation>Die Zeichnung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
</TS>
