<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CFieldDelegate</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>CPage</name>
    <message>
        <source>1 value on this page was not read from the tracker. Save it anyway?</source>
        <translation>1 Wert auf dieser Seite wurde nicht vom Tracker gelesen. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 values on this page were not read from the tracker. Save them anyway?</source>
        <translation>%1 Werte auf dieser Seite wurden nicht vom Tracker gelesen. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reads %1 from the tracker</source>
        <translation>Liest %1 vom Tracker</translation>
    </message>
    <message>
        <source>Writes %1 to the tracker</source>
        <translation>Schreibt %1 auf den Tracker</translation>
    </message>
    <message>
        <source>%1 read from the tracker</source>
        <translation>%1 vom Tracker gelesen</translation>
    </message>
</context>
<context>
    <name>CRecordsModel</name>
    <message>
        <source>Started (%1)</source>
        <translation>Begonnen (%1)</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
</context>
<context>
    <name>CRecordsPane</name>
    <message>
        <source>IMEI (exact)</source>
        <translation>IMEI (genau)</translation>
    </message>
    <message>
        <source>Only the records of this IMEI: all its digits, matched exactly.</source>
        <translation>Nur die Protokolle dieser IMEI: alle Ziffern, genau übereinstimmend.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Since (2026-12-15 or 2026-12-15T10:00, %1)</source>
        <translation>Seit (2026-12-15 oder 2026-12-15T10:00, %1)</translation>
    </message>
    <message>
        <source>Only cycles started at or after this moment, in local time (%1).</source>
        <translation>Nur Durchläufe, die zu oder nach diesem Zeitpunkt begonnen haben, in Ortszeit (%1).</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Select a record to see it whole.</source>
        <translation>Wählen Sie ein Protokoll, um es vollständig zu sehen.</translation>
    </message>
    <message>
        <source>Cannot read the date &apos;%1&apos;: use 2026-12-15 or 2026-12-15T10:00 (local time).</source>
        <translation>Das Datum „%1“ ist nicht lesbar: verwenden Sie 2026-12-15 oder 2026-12-15T10:00 (Ortszeit).</translation>
    </message>
    <message>
        <source>1 record matches</source>
        <translation>1 Protokoll passt</translation>
    </message>
    <message>
        <source>%1 records match</source>
        <translation>%1 Protokolle passen</translation>
    </message>
    <message>
        <source>, started since %1 %2</source>
        <translation>, begonnen seit %1 %2</translation>
    </message>
    <message>
        <source> (exact count)</source>
        <translation> (genaue Anzahl)</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Started: %1   Ended: %2</source>
        <translation>Begonnen: %1   Beendet: %2</translation>
    </message>
    <message>
        <source>Port: %1   Host: %2   Operator: %3</source>
        <translation>Port: %1   Rechner: %2   Bediener: %3</translation>
    </message>
    <message>
        <source>IMEI: %1   SN: %2</source>
        <translation>IMEI: %1   SN: %2</translation>
    </message>
    <message>
        <source>Firmware: %1   Hardware: %2   Battery: %3</source>
        <translation>Firmware: %1   Hardware: %2   Akku: %3</translation>
    </message>
    <message>
        <source>Plan: %1 (SHA-256 %2)</source>
        <translation>Plan: %1 (SHA-256 %2)</translation>
    </message>
    <message>
        <source>Values row SHA-256: %1</source>
        <translation>Wertezeile SHA-256: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Unanswered requests: %1</source>
        <translation>Unbeantwortete Anfragen: %1</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>Differences:</source>
        <translation>Unterschiede:</translation>
    </message>
    <message>
        <source>the since date cannot be read</source>
        <translation>das Seit-Datum ist nicht lesbar</translation>
    </message>
    <message>
        <source>Writing the records to %1...</source>
        <translation>Protokolle werden nach %1 geschrieben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export canceled: %1 not written</source>
        <translation>Export abgebrochen: %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 records written to %2</source>
        <translation>%1 Protokolle nach %2 geschrieben</translation>
    </message>
    <message>
        <source>Export the records</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>CSV(*.csv)</source>
        <translation>CSV(*.csv)</translation>
    </message>
</context>
<context>
    <name>CSettingFileWindow</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Mit &amp;Datei vergleichen...</translation>
    </message>
    <message>
        <source>Compare with &amp;Tracker</source>
        <translation>Mit &amp;Tracker vergleichen</translation>
    </message>
    <message>
        <source>A&amp;dd Line</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;New line:</source>
        <translation>&amp;Neue Zeile:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Compared lines</source>
        <translation>Verglichene Zeilen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Line %1 cannot be saved: %2
%3 - nothing written</source>
        <translation>Zeile %1 kann nicht gespeichert werden: %2
%3 - nichts geschrieben</translation>
    </message>
    <message>
        <source>Saved %1 (%2 lines)</source>
        <translation>%1 gespeichert (%2 Zeilen)</translation>
    </message>
    <message>
        <source>Edit line %1</source>
        <translation>Zeile %1 bearbeiten</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove line %1</source>
        <translation>Zeile %1 entfernen</translation>
    </message>
    <message>
        <source>Move line %1</source>
        <translation>Zeile %1 verschieben</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Setting File - %1%2</source>
        <translation>Einstellungsdatei - %1%2</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>je %1</translation>
    </message>
    <message>
        <source> - name guessed; fields: %1</source>
        <translation> - Name geraten; Felder: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Reading the tracker...</source>
        <translation>Tracker wird gelesen...</translation>
    </message>
    <message>
        <source>tracker</source>
        <translation>Tracker</translation>
    </message>
    <message numerus="yes">
        <source>Compared with the tracker: %n difference(s)</source>
        <translation>
            <numerusform>Mit dem Tracker verglichen: %n Unterschied</numerusform>
            <numerusform>Mit dem Tracker verglichen: %n Unterschiede</numerusform>
        </translation>
    </message>
    <message>
        <source>this file</source>
        <translation>diese Datei</translation>
    </message>
    <message>
        <source>%1: no difference</source>
        <translation>%1: kein Unterschied</translation>
    </message>
    <message>
        <source>%1: %2 difference(s)</source>
        <translation>%1: %2 Unterschied(e)</translation>
    </message>
    <message>
        <source>not verifiable: %1</source>
        <translation>nicht prüfbar: %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Open the tracker&apos;s port in the main window first</source>
        <translation>Öffnen Sie zuerst den Port des Trackers im Hauptfenster</translation>
    </message>
</context>
<context>
    <name>CStationWindow</name>
    <message>
        <source>vorn Station</source>
        <translation>vorn-Station</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Setting file:</source>
        <translation>Einstellungsdatei:</translation>
    </message>
    <message>
        <source>Values (CSV):</source>
        <translation>Werte (CSV):</translation>
    </message>
    <message>
        <source>none: every tracker gets the same lines</source>
        <translation>keine: jeder Tracker erhält dieselben Zeilen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>abgesteckt</translation>
    </message>
    <message>
        <source>Passed: %1   Failed: %2</source>
        <translation>Bestanden: %1   Fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 and the system&apos;s USB serial adapters</source>
        <translation>%1 und die USB-Seriell-Adapter des Systems</translation>
    </message>
    <message>
        <source>Port patterns to watch, separated by &quot;;&quot; (for example /dev/ttyUSB*)</source>
        <translation>Zu beobachtende Port-Muster, getrennt durch „;“ (zum Beispiel /dev/ttyUSB*)</translation>
    </message>
    <message>
        <source>Watch ports:</source>
        <translation>Ports beobachten:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Protokolle:</translation>
    </message>
    <message>
        <source>Back up each tracker first, into</source>
        <translation>Jeden Tracker zuerst sichern, nach</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sicherungen:</translation>
    </message>
    <message>
        <source>Only trackers plugged in after Start</source>
        <translation>Nur Tracker, die nach dem Start eingesteckt werden</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Anhalten nach</translation>
    </message>
    <message>
        <source>trackers</source>
        <translation>Trackern</translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation>Grenzen:</translation>
    </message>
    <message>
        <source>The folder %1 does not exist yet: the first backup creates it.</source>
        <translation>Der Ordner %1 existiert noch nicht: die erste Sicherung legt ihn an.</translation>
    </message>
    <message>
        <source>Choose the setting file to write first.</source>
        <translation>Wählen Sie zuerst die zu schreibende Einstellungsdatei.</translation>
    </message>
    <message>
        <source>
No tracker was touched.</source>
        <translation>
Kein Tracker wurde verändert.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source> and the system&apos;s USB serial adapters</source>
        <translation> und die USB-Seriell-Adapter des Systems</translation>
    </message>
    <message>
        <source>only trackers plugged in from now on</source>
        <translation>nur ab jetzt eingesteckte Tracker</translation>
    </message>
    <message>
        <source>stops after %1 tracker(s)</source>
        <translation>hält nach %1 Tracker(n) an</translation>
    </message>
    <message>
        <source>backups in %1</source>
        <translation>Sicherungen in %1</translation>
    </message>
    <message>
        <source>no backups</source>
        <translation>keine Sicherungen</translation>
    </message>
    <message>
        <source>records in %1</source>
        <translation>Protokolle in %1</translation>
    </message>
    <message>
        <source>Watching </source>
        <translation>Beobachtet: </translation>
    </message>
    <message>
        <source>plugged</source>
        <translation>eingesteckt</translation>
    </message>
    <message>
        <source>not taken: stop after %1 reached</source>
        <translation>nicht übernommen: Grenze von %1 erreicht</translation>
    </message>
    <message>
        <source>earlier run</source>
        <translation>früherer Lauf</translation>
    </message>
    <message>
        <source>What this port showed in an earlier run of the station; nothing is happening on it now.</source>
        <translation>Was dieser Port in einem früheren Lauf der Station zeigte; jetzt geschieht auf ihm nichts.</translation>
    </message>
    <message>
        <source>ignored</source>
        <translation>ignoriert</translation>
    </message>
    <message>
        <source>Present when the station started: only trackers plugged in after Start are taken. Plug it in again to set it up.</source>
        <translation>Schon beim Start der Station vorhanden: nur nach dem Start eingesteckte Tracker werden übernommen. Stecken Sie ihn erneut ein, um ihn einzurichten.</translation>
    </message>
    <message>
        <source>%1 tracker(s) are being written. Stop them%2? Their records will say &quot;interrupted&quot;.</source>
        <translation>%1 Tracker werden gerade beschrieben. Anhalten%2? Ihre Protokolle lauten dann „abgebrochen“.</translation>
    </message>
    <message>
        <source> and close</source>
        <translation> und schließen</translation>
    </message>
    <message>
        <source>The station is running. Stop it and close?</source>
        <translation>Die Station läuft. Anhalten und schließen?</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>done - unplug</source>
        <translation>fertig - abstecken</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Setting file to write</source>
        <translation>Zu schreibende Einstellungsdatei</translation>
    </message>
    <message>
        <source>Setting File(*.txt);;All File(*.*)</source>
        <translation>Einstellungsdatei(*.txt);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Values per tracker</source>
        <translation>Werte je Tracker</translation>
    </message>
    <message>
        <source>Values(*.csv);;All File(*.*)</source>
        <translation>Werte(*.csv);;Alle Dateien(*.*)</translation>
    </message>
</context>
<context>
    <name>CvornDlg</name>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Main Parameter</source>
        <translation>Hauptparameter</translation>
    </message>
    <message>
        <source>Phone Call</source>
        <translation>Telefonanruf</translation>
    </message>
    <message>
        <source>Fall Detection</source>
        <translation>Sturzerkennung</translation>
    </message>
    <message>
        <source>SMS Header</source>
        <translation>SMS-Kopfzeilen</translation>
    </message>
    <message>
        <source>Geo Fence</source>
        <translation>Geozaun</translation>
    </message>
    <message>
        <source>Alarm Action</source>
        <translation>Alarmaktion</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Setting File...</source>
        <translation>Einstellungsdatei...</translation>
    </message>
    <message>
        <source>Station...</source>
        <translation>Station...</translation>
    </message>
    <message>
        <source>Port Closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source> (simulated tracker)</source>
        <translation> (simulierter Tracker)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2.
Open it anyway?</source>
        <translation>%1 wird von einem anderen Programm benutzt: %2.
Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Failed to open COM port
</source>
        <translation>COM-Port konnte nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Port Open</source>
        <translation>Port offen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Setting File Selected: </source>
        <translation>Einstellungsdatei gewählt: </translation>
    </message>
    <message>
        <source>This file does not look like a setting file. Send it anyway?</source>
        <translation>Diese Datei sieht nicht wie eine Einstellungsdatei aus. Trotzdem senden?</translation>
    </message>
    <message>
        <source>Import Setting</source>
        <translation>Einstellungen importieren</translation>
    </message>
</context>
<context>
    <name>DDX</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>DlgBuilder</name>
    <message>
        <source>%1 start</source>
        <translation>%1 Beginn</translation>
    </message>
    <message>
        <source>%1 end</source>
        <translation>%1 Ende</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>No program to open folders is set up here.
The folder is %1</source>
        <translation>Hier ist kein Programm zum Öffnen von Ordnern eingerichtet.
Der Ordner ist %1</translation>
    </message>
</context>
<context>
    <name>SettingFileDialog</name>
    <message>
        <source>Setting File(*.txt);;ALL File(*.*)</source>
        <translation>Einstellungsdatei(*.txt);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Setting File(*.txt);;All File(*.*)</source>
        <translation>Einstellungsdatei(*.txt);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Export Setting</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import Setting</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 102</name>
    <message>
        <source>Personal Tracker Orvex Tool V1.9</source>
        <translation>Orvex-Werkzeug für persönliche Tracker V1.9</translation>
    </message>
    <message>
        <source>Batch Setting</source>
        <translation>Serieneinstellung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export Setting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import Setting</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 129</name>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>APN Username</source>
        <translation>APN-Benutzername</translation>
    </message>
    <message>
        <source>APN Password</source>
        <translation>APN-Passwort</translation>
    </message>
    <message>
        <source>Tracker ID</source>
        <translation>Tracker-ID</translation>
    </message>
    <message>
        <source>Timing Upload Setting</source>
        <translation>Zeitgesteuertes Hochladen</translation>
    </message>
    <message>
        <source>Moving Interval</source>
        <translation>Intervall in Bewegung</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Stop Interval</source>
        <translation>Intervall im Stillstand</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>HINWEIS:</translation>
    </message>
    <message>
        <source>interval==0, keeping standby</source>
        <translation>Intervall==0: bleibt in Bereitschaft</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 130</name>
    <message>
        <source>SMS Timezone</source>
        <translation>SMS-Zeitzone</translation>
    </message>
    <message>
        <source>SMS Password</source>
        <translation>SMS-Passwort</translation>
    </message>
    <message>
        <source>GPS/WiFi Order</source>
        <translation>GPS/WLAN-Reihenfolge</translation>
    </message>
    <message>
        <source>Mode 0: GPS Only</source>
        <translation>Modus 0: nur GPS</translation>
    </message>
    <message>
        <source>Mode 1: GPS--&gt;WiFi</source>
        <translation>Modus 1: GPS--&gt;WLAN</translation>
    </message>
    <message>
        <source>Mode 2: WiFi--&gt;GPS</source>
        <translation>Modus 2: WLAN--&gt;GPS</translation>
    </message>
    <message>
        <source>Mode 3: Last GPS</source>
        <translation>Modus 3: letzte GPS-Position</translation>
    </message>
    <message>
        <source>Hang Up by SOS Button</source>
        <translation>Auflegen mit SOS-Taste</translation>
    </message>
    <message>
        <source>Disable Shut Down By PWR Button</source>
        <translation>Ausschalten mit Ein/Aus-Taste sperren</translation>
    </message>
    <message>
        <source>Ring for Long-press SOS/CAL Button</source>
        <translation>Klingeln bei langem Druck auf SOS/CAL-Taste</translation>
    </message>
    <message>
        <source>Motion Sensor Sensitivity</source>
        <translation>Empfindlichkeit des Bewegungssensors</translation>
    </message>
    <message>
        <source>Move/Stop Sensitivity, [0,100]</source>
        <translation>Bewegung/Stillstand, [0,100]</translation>
    </message>
    <message>
        <source>Reset-on-Motion Sensitivity</source>
        <translation>Rücksetzen bei Bewegung</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 131</name>
    <message>
        <source>SOS</source>
        <translation>SOS</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>SMS#1</source>
        <translation>SMS#1</translation>
    </message>
    <message>
        <source>Two-way#1</source>
        <translation>Gespräch#1</translation>
    </message>
    <message>
        <source>M#1</source>
        <translation>M#1</translation>
    </message>
    <message>
        <source>SMS#2</source>
        <translation>SMS#2</translation>
    </message>
    <message>
        <source>Two-way#2</source>
        <translation>Gespräch#2</translation>
    </message>
    <message>
        <source>M#2</source>
        <translation>M#2</translation>
    </message>
    <message>
        <source>SMS#3</source>
        <translation>SMS#3</translation>
    </message>
    <message>
        <source>Two-way#3</source>
        <translation>Gespräch#3</translation>
    </message>
    <message>
        <source>M#3</source>
        <translation>M#3</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Keine Bewegung</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Fall Down</source>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>Enter Fence</source>
        <translation>Zaun betreten</translation>
    </message>
    <message>
        <source>Exit Fence</source>
        <translation>Zaun verlassen</translation>
    </message>
    <message>
        <source>M: Monitor</source>
        <translation>M: Mithören</translation>
    </message>
    <message>
        <source>#1/#2/#3: SMS/Two-way/Monitor Action to SOS #1/#2/#3</source>
        <translation>#1/#2/#3: SMS/Gespräch/Mithören an SOS #1/#2/#3</translation>
    </message>
    <message>
        <source>Switch to &quot;Phone Call&quot; Page to Set SOS #1/#2/#3</source>
        <translation>SOS #1/#2/#3 auf der Seite „Telefonanruf“ einstellen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 134</name>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>Blind Data</source>
        <translation>Gepufferte Daten</translation>
    </message>
    <message>
        <source>GPRS Blind</source>
        <translation>GPRS-Puffer</translation>
    </message>
    <message>
        <source>SMS Blind</source>
        <translation>SMS-Puffer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>dialog 144</name>
    <message>
        <source>Fall Down Setting</source>
        <translation>Sturzeinstellung</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reset-on-Motion</source>
        <translation>Rücksetzen bei Bewegung</translation>
    </message>
    <message>
        <source>pre-alm Delay/Duration</source>
        <translation>Voralarm Verzögerung/Dauer</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Alarm Delay</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>Accl Level</source>
        <translation>Beschleunigungsstufe</translation>
    </message>
    <message>
        <source>Tilt Setting</source>
        <translation>Neigungseinstellung</translation>
    </message>
    <message>
        <source>Angle Change</source>
        <translation>Winkeländerung</translation>
    </message>
    <message>
        <source>Reset-on-Angle</source>
        <translation>Rücksetzen bei Winkel</translation>
    </message>
    <message>
        <source>No Movement Setting (24hr format, e.g: 23:59)</source>
        <translation>Einstellung keine Bewegung (24-Stunden-Format, z. B. 23:59)</translation>
    </message>
    <message>
        <source>No Movement #1:</source>
        <translation>Keine Bewegung #1:</translation>
    </message>
    <message>
        <source>Time Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>No Movement #2:</source>
        <translation>Keine Bewegung #2:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>pre-alm Delay/Duration:</source>
        <translation>Voralarm Verzögerung/Dauer:</translation>
    </message>
    <message>
        <source>s, range [6,+∞)</source>
        <translation>s, Bereich [6,+∞)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 145</name>
    <message>
        <source>Incoming Call Reminder Type</source>
        <translation>Signal bei eingehendem Anruf</translation>
    </message>
    <message>
        <source>No Reminder</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Klingeln</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Ring + Vibration</source>
        <translation>Klingeln + Vibration</translation>
    </message>
    <message>
        <source>SOS Dial Interval (Voicemail)</source>
        <translation>SOS-Wählintervall (Mailbox)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>All Number Can Call in</source>
        <translation>Alle Nummern dürfen anrufen</translation>
    </message>
    <message>
        <source>Auto Answer Incomming Call</source>
        <translation>Eingehende Anrufe automatisch annehmen</translation>
    </message>
    <message>
        <source>Self-define Volume</source>
        <translation>Eigene Lautstärke</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Fixed Use of self-define Volume</source>
        <translation>Eigene Lautstärke fest verwenden</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Bevorzugter Kontakt</translation>
    </message>
    <message>
        <source>SOS #1</source>
        <translation>SOS #1</translation>
    </message>
    <message>
        <source>Tow-way Answer</source>
        <translation>Gesprächsannahme</translation>
    </message>
    <message>
        <source>Monitor Answer</source>
        <translation>Mithörannahme</translation>
    </message>
    <message>
        <source>Position SMS</source>
        <translation>Positions-SMS</translation>
    </message>
    <message>
        <source>SOS #2</source>
        <translation>SOS #2</translation>
    </message>
    <message>
        <source>SOS #3</source>
        <translation>SOS #3</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 147</name>
    <message>
        <source>SOS</source>
        <translation>SOS</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Keine Bewegung</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Fall Down</source>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>Enter Fence</source>
        <translation>Zaun betreten</translation>
    </message>
    <message>
        <source>Exit Fence</source>
        <translation>Zaun verlassen</translation>
    </message>
    <message>
        <source>Note: SMS header string length must ≤ 16 bytes</source>
        <translation>Hinweis: eine SMS-Kopfzeile darf höchstens 16 Bytes lang sein</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>dialog 148</name>
    <message>
        <source>Geo #1</source>
        <translation>Geo #1</translation>
    </message>
    <message>
        <source>Lat/Lng</source>
        <translation>Breite/Länge</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Enter Fence</source>
        <translation>Zaun betreten</translation>
    </message>
    <message>
        <source>Exit Fence</source>
        <translation>Zaun verlassen</translation>
    </message>
    <message>
        <source>Note: Radius must ≥50, unit is meter</source>
        <translation>Hinweis: Radius mindestens 50, Einheit Meter</translation>
    </message>
    <message>
        <source>Geo #2</source>
        <translation>Geo #2</translation>
    </message>
    <message>
        <source>Geo #3</source>
        <translation>Geo #3</translation>
    </message>
    <message>
        <source>Geo #4</source>
        <translation>Geo #4</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
