<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BookCard</name>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic north
%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid north
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a field book: the file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: it is not complete JSON (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a field book of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program (file format %2); this version reads format %3. Use a newer program to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not all was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculationBook</name>
    <message>
        <source>N %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation book of true north determination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone %1 (JGD2011)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 °C, %2 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC%1 h, correction %2 s, DUT1 %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointings accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True bearing of the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread (max − min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all within ±%1 of the mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) outside ±%1 of the mean (marked ✕)</source>
        <translation>
            <numerusform>%n pointing outside ±%1 of the mean (marked ✕)</numerusform>
            <numerusform>%n pointings outside ±%1 of the mean (marked ✕)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face pair means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True north direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic declination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>precise (ERFA, IAU 2006/2000B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ephemeris: %1; declination: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (predicted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (outside the model&apos;s years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; grid: plane rectangular zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azimira-fieldbook %1, printed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculation book could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the built-in estimate for Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 %1 s (given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): %3, pole x %4″ y %5″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC%1 h, correction %2 s, DUT1 from the table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>The sun does not rise on this day at this station.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended (h ≥ 10°, σ_pair ≤ %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best σ_pair %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altitude (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σ_pair (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dA/dt (″/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σ_pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H face left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H face right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V face left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V face right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  latitude %3  longitude %4  height %5 m  UTC%6 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no site name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One face pair from: timing %1 s, pointing %2 on the sun and %3 on the target point, level %4, position %5; the sun as seen, standard refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle readings from the reduced pointings (to the minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle readings from the approximate bearing of the target point (to the minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azimira-fieldbook %1, printed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; every %1th row shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The observation plan could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::BookModel</name>
    <message>
        <source>Edit station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun could not be computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1″ from the mean: outside the tolerance of %2″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded (reason)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limb corr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun→ref. angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit pointing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude pointing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept pointing %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::EarthOrientationRefusal</name>
    <message>
        <source>not a day of an IERS Earth orientation table (a date in columns 1 to 6 and its MJD in columns 8 to 15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MJD in columns 8 to 15 is not the day of the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day does not follow the day before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the flag in column 17 or 58 is not I or P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the polar motion or UT1 - UTC is not a number in its columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the polar motion is beyond 1 arcsecond or UT1 - UTC beyond 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an observed day (I) after a predicted one (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a day with values after a day without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends within its values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no day of an IERS Earth orientation table with values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than any IERS Earth orientation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::FieldBookWindow</name>
    <message>
        <source>The field book %1 has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open field book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fieldbook.azfb.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fieldbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export calculation book as &amp;PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print calculation book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclude or accept...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About azimira-fieldbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azimira-fieldbook %1
The field book: sun observations reduced to the true bearing of a reference point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s or decimal degrees, north positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s or decimal degrees, east positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (hPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock correction (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True time = clock time + correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC offset (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise (not in this build)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ephemeris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance (″)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That value cannot be read; the station is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing %1, %2: &quot;%3&quot; cannot be read; the pointing is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointings accepted: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;True bearing of the reference: %1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation: %1″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread (max − min): %1″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All within ±%1″ of the mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) outside ±%1″ of the mean</source>
        <translation>
            <numerusform>%n pointing outside ±%1″ of the mean</numerusform>
            <numerusform>%n pointings outside ±%1″ of the mean</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair %1 (No. %2, %3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True north direction: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid bearing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid north is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic declination (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic bearing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The precise ephemeris is not in this build; the built-in one was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page help/help.htm was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field books (*.azfb.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in estimate for Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth orientation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IERS tables (finals2000A.all finals.all finals2000A.data);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth &amp;orientation table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Earth orientation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UT1 − UTC; empty: from the Earth orientation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth orientation: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 %1 s (given), pole x %2″ y %3″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 %1 s, pole x %2″ y %3″</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) past the table&apos;s observed days: UT1 and the pole predicted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) outside the Earth orientation table: DUT1 0, no polar motion</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) in a dubious year: ERFA&apos;s leap seconds are not sure of UTC then</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Earth orientation table is refused, and the one in use stays:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth orientation: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export observation p&amp;lan as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print observation plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation &amp;plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::PlanView</name>
    <message>
        <source>Observation plan - azimira-fieldbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s or decimal degrees, clockwise from true north; used until the book holds a reduced pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximate bearing of the target point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a bearing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an approximate bearing of the target point, or reduce a pointing, for the circle readings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::ReductionError</name>
    <message>
        <source>the built-in series takes dates from 1900-03-01 to 2100-02-28 (JST) only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sun is too near the zenith for a limb correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value of the pointing is not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude beyond 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude is not -90 to 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height is not -1000 to 10000 metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1 (UT1 - UTC) is not -1 to 1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure is not 0 to 1200 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature is not -90 to 70 degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date is outside the time scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clock time is not a valid UTC time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second 60 is only valid in a UTC leap second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sun&apos;s place could not be computed for these values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The field book: sun observations reduced to the true bearing of a reference point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field book (.azfb.json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an export needs exactly one field book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at most one field book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the field book itself; write the export to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the calculation book of FILE as a PDF (&quot;-&quot;: to standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the pointings and results of FILE as CSV (&quot;-&quot;: to standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one export can go to standard output (&quot;-&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1 (the file is not used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth orientation table not used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the observation plan of FILE&apos;s station and date as a one-page PDF (&quot;-&quot;: to standard output).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
