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
        <source>Target point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not accepted)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>%1 is not a field book: the file is too large.</source>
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
        <source>not all was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookTexts</name>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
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
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° to %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read as a value; it is taken within %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is outside %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sun reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft, not computed: %1 not typed yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read: %1. Correct the entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun is too near the zenith for a limb or tilt correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun&apos;s place could not be computed for these values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in ephemeris takes dates from 1900-03-01 to 2100-02-28 (JST).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date is outside the time scales of the precise ephemeris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true time is not a valid UTC time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station lies %1° from the central meridian of zone %2; grid north is given within %3° of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid north is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not complete JSON (line %1, column %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not complete JSON (a number too large for the program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pointing %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>station: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of its range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is none of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a date YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a time hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not read as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value is not what the layout allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused to read it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder or the file is read-only, or you may not write there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused to write it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✕ No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair spread %1″ &gt; %2″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face left %1, face right %2: unequal</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n face pair(s), fewer than 2</source>
        <translation>
            <numerusform>%n face pair, fewer than 2</numerusform>
            <numerusform>%n face pairs, fewer than 2</numerusform>
        </translation>
    </message>
    <message>
        <source>time before the pointing above: No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the horizon: No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed: No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observe again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s or decimal degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Polaris reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris, which this build does not have; the built-in one computes the sun only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris: the built-in one computes the sun only. Choose the precise ephemeris for this book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris&apos;s place could not be computed for these values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face left %1, face right %2 on %3: unequal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris: No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun %1, Polaris %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris with the sun above −6° (twilight or day), hard to see: No. %1</source>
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
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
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
    <message>
        <source>Calculation book of true north determination (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X %1 m, Y %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s / deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-
diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun to
target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt
corr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings and times as typed. ✕: further than ±%1 from the median of the accepted pointings. From mean: the deviation from their mean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n draft(s) not computed)</source>
        <translation>
            <numerusform> (%n draft not computed)</numerusform>
            <numerusform> (%n drafts not computed)</numerusform>
        </translation>
    </message>
    <message>
        <source>True bearing of the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean (not accepted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread of all pointings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>none (%n face pair(s))</source>
        <translation>
            <numerusform>none (%n face pair)</numerusform>
            <numerusform>none (%n face pairs)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the night into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun or star reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun or star
azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris to
target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun or star
to target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The book is dated by the evening; a time before noon is of the next day, and each true time carries its month and day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body sighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Polaris: HIP 11767, Hipparcos new reduction (van Leeuwen 2007)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs precise</source>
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
    <message>
        <source>The sky does not grow dark this night at this station.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris: dusk %1, dawn %2 (the sun at −6°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation plan (Polaris)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One face pair from: timing %1 s, pointing %2 on Polaris and %3 on the target point, level %4, position %5; the star as seen, standard refraction; times after midnight are of the next day</source>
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
    <message>
        <source>Proposed: the other face&apos;s reading + 180°. Type the reading, or Enter to take this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the median: outside the tolerance of %2″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings as %1; the convention is a station setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d m s / deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt (″)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt corr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun→target angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the reading convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exclude %n marked pointing(s)</source>
        <translation>
            <numerusform>Exclude %n marked pointing</numerusform>
            <numerusform>Exclude %n marked pointings</numerusform>
        </translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun stood at %1, above −6°: Polaris was hard to see. Computed all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun or star reading
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris→target angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body→target angle</source>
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
        <source>Pointings accepted: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation: %1″</source>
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
        <translation>
            <numerusform>%n pointing past the table&apos;s observed days: UT1 and the pole predicted</numerusform>
            <numerusform>%n pointings past the table&apos;s observed days: UT1 and the pole predicted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) outside the Earth orientation table: DUT1 0, no polar motion</source>
        <translation>
            <numerusform>%n pointing outside the Earth orientation table: DUT1 0, no polar motion</numerusform>
            <numerusform>%n pointings outside the Earth orientation table: DUT1 0, no polar motion</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) in a dubious year: ERFA&apos;s leap seconds are not sure of UTC then</source>
        <translation>
            <numerusform>%n pointing in a dubious year: ERFA&apos;s leap seconds are not sure of UTC then</numerusform>
            <numerusform>%n pointings in a dubious year: ERFA&apos;s leap seconds are not sure of UTC then</numerusform>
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
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing %1, %2: &quot;%3&quot; cannot be read; type %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude the &amp;marked pointings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above mean sea level, as surveyors give it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How a reading typed as one number is read: as ddd.mmss, 208.2140 is 208°21′40″; as decimal degrees it is 208.214°. Readings typed in parts (208 21 40) read the same in both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year, month, day: 2026-03-10, 2026/3/10 or 20260310</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pointing from the median, and the spread of the face pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance: &quot;%1&quot; is not 0 to 3600″.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: &quot;%1&quot; is not a date; type year, month and day (2026-03-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n draft(s) not computed)</source>
        <translation>
            <numerusform> (%n draft not computed)</numerusform>
            <numerusform> (%n drafts not computed)</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True bearing of the target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean, not accepted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread of all pointings: %1″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair spread: %1″</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X %1 m, Y %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid north: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n marked pointing(s) excluded; Undo takes them back.</source>
        <translation>
            <numerusform>%n marked pointing excluded; Undo takes it back.</numerusform>
            <numerusform>%n marked pointings excluded; Undo takes them back.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The field book %1 was not saved when the program last ended (copy of %2, %n pointing(s)). Restore it, or discard it?</source>
        <translation>
            <numerusform>The field book %1 was not saved when the program last ended (copy of %2, %n pointing). Restore it, or discard it?</numerusform>
            <numerusform>The field book %1 was not saved when the program last ended (copy of %2, %n pointings). Restore it, or discard it?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored the unsaved field book; save it to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 or %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azimira-fieldbook %1
The field book: observations of the sun or Polaris reduced to the true bearing of a target point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body sighted: %1</source>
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
    <message>
        <source>Sun (the day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris (the night from the date&apos;s evening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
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
    <message>
        <source>The field book: sun observations reduced to the true bearing of a target point.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
