<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Figure</name>
    <message>
        <source>šum zaokrouhlení</source>
        <translation>rounding noise</translation>
    </message>
    <message>
        <source>max. chyba %1</source>
        <translation>max. error %1</translation>
    </message>
    <message>
        <source>uzly: %1, %2</source>
        <translation>nodes: %1, %2</translation>
    </message>
    <message>
        <source>chyba |f − s|, logaritmicky</source>
        <translation>error |f − s|, logarithmic</translation>
    </message>
    <message>
        <source>chyba |f − s|</source>
        <translation>error |f − s|</translation>
    </message>
    <message>
        <source>max. chyba podle počtu uzlů n</source>
        <translation>max. error by node count n</translation>
    </message>
    <message>
        <source>○ šum zaokrouhlení</source>
        <translation>○ rounding noise</translation>
    </message>
    <message>
        <source> (poslední platný vzorec)</source>
        <translation> (last valid formula)</translation>
    </message>
    <message>
        <source> (vč. extrapolace)</source>
        <translation> (incl. extrapolation)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Chybny vyraz</source>
        <translation>Malformed expression</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Malformed number</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Invalid base of a real power</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Invalid argument of logarithm</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Tangent undefined</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Negative argument of square root</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Invalid argument of arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Invalid argument of arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Invalid argument of factorial</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x</source>
        <translation>Two nodes have the same x</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována</source>
        <translation>The function is not defined at a node</translation>
    </message>
    <message>
        <source>Prázdný definiční obor: začátek musí být menší než konec</source>
        <translation>Empty domain: the start must be less than the end</translation>
    </message>
    <message>
        <source>Definiční obor musí být konečný</source>
        <translation>The domain must be finite</translation>
    </message>
    <message>
        <source>Počet uzlů musí být 2 až 100</source>
        <translation>The number of nodes must be 2 to 100</translation>
    </message>
    <message>
        <source>Zadejte alespoň 2 uzly</source>
        <translation>Give at least 2 nodes</translation>
    </message>
    <message>
        <source>Nejvýše 100 uzlů</source>
        <translation>At most 100 nodes</translation>
    </message>
    <message>
        <source>Uzel musí mít konečné souřadnice</source>
        <translation>A node must have finite coordinates</translation>
    </message>
    <message>
        <source>Přetečení: číslo je mimo rozsah</source>
        <translation>Overflow: the number is out of range</translation>
    </message>
    <message>
        <source>Neplatná operace s čísly</source>
        <translation>Invalid operation on numbers</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x (x = %1)</source>
        <translation>Two nodes have the same x (x = %1)</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována x = %1: %2</source>
        <translation>The function is not defined at the node x = %1: %2</translation>
    </message>
    <message>
        <source>Set Points by Mouse!</source>
        <translation>Set Points by Mouse!</translation>
    </message>
    <message>
        <source>Řešení interpolace</source>
        <translation>Interpolation: worked solution</translation>
    </message>
    <message>
        <source>Řešení se vypisuje nejvýše pro 12 uzlů; uzlů je teď %1.</source>
        <translation>The solution is written out for at most 12 nodes; there are %1 nodes now.</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Souřadnice všech uzlů jsou zadaná desetinná čísla, proto jsou všechny výsledky přesné zlomky.</source>
        <translation>All node coordinates are decimals as typed, so every result is an exact fraction.</translation>
    </message>
    <message>
        <source>Některé souřadnice uzlů nejsou zadaná desetinná čísla; co na nich závisí, je desetinné číslo zaokrouhlené na 10 platných číslic.</source>
        <translation>Some node coordinates are not decimals as typed; whatever depends on them is a decimal rounded to 10 significant digits.</translation>
    </message>
    <message>
        <source>přesná hodnota je zlomek s více než 12 číslicemi, zde zaokrouhlený na 10 platných číslic</source>
        <translation>the exact value is a fraction of more than 12 digits, rounded here to 10 significant digits</translation>
    </message>
    <message>
        <source>Interpolační polynom</source>
        <translation>Interpolating polynomial</translation>
    </message>
    <message>
        <source>Lagrangeův tvar</source>
        <translation>Lagrange form</translation>
    </message>
    <message>
        <source>Newtonův tvar</source>
        <translation>Newton form</translation>
    </message>
    <message>
        <source>Tabulka poměrných diferencí</source>
        <translation>Table of divided differences</translation>
    </message>
    <message>
        <source>Mocninný tvar</source>
        <translation>Power form</translation>
    </message>
    <message>
        <source>Přirozený kubický splajn</source>
        <translation>Natural cubic spline</translation>
    </message>
    <message>
        <source>Kubický splajn not-a-knot</source>
        <translation>Not-a-knot cubic spline</translation>
    </message>
    <message>
        <source>Neznámé jsou momenty M_i, druhé derivace splajnu v uzlech. Soustava A M = r:</source>
        <translation>The unknowns are the moments M_i, the spline&apos;s second derivatives at the nodes. The system A M = r:</translation>
    </message>
    <message>
        <source>Řešení soustavy:</source>
        <translation>Solution of the system:</translation>
    </message>
    <message>
        <source>Úseky:</source>
        <translation>Pieces:</translation>
    </message>
    <message>
        <source>Lomená čára</source>
        <translation>Piecewise linear</translation>
    </message>
    <message>
        <source>Hodnoty v bodě</source>
        <translation>Values at a point</translation>
    </message>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>f zde nemá hodnotu</source>
        <translation>f has no value here</translation>
    </message>
    <message>
        <source>abs má v nule zlom</source>
        <translation>abs has a corner at zero</translation>
    </message>
    <message>
        <source>sqrt nemá v nule derivaci</source>
        <translation>sqrt has no derivative at zero</translation>
    </message>
    <message>
        <source>fa je definován jen v celých číslech</source>
        <translation>fa is defined at integers only</translation>
    </message>
    <message>
        <source>arcsin a arccos nemají v ±1 derivaci</source>
        <translation>arcsin and arccos have no derivative at ±1</translation>
    </message>
    <message>
        <source>mocnina s proměnným exponentem potřebuje kladný základ</source>
        <translation>a power with a variable exponent needs a positive base</translation>
    </message>
    <message>
        <source>sin, cos a tg argumentu nad 2^63 nejsou určeny</source>
        <translation>sin, cos and tg of an argument above 2^63 are undetermined</translation>
    </message>
    <message>
        <source>Taylorův koeficient je mimo rozsah čísel</source>
        <translation>A Taylor coefficient is out of the range of numbers</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: f nemá v x = %1 hodnotu (%2)</source>
        <translation>No error bound: f has no value at x = %1 (%2)</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: f nemá v x = %1 derivaci řádu %2 (%3)</source>
        <translation>No error bound: f has no derivative of order %2 at x = %1 (%3)</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: uzly neleží na grafu f</source>
        <translation>No error bound: the nodes are not on the graph of f</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: derivace řádu %2 v x = %1 je mimo rozsah čísel</source>
        <translation>No error bound: the derivative of order %2 at x = %1 is out of the range of numbers</translation>
    </message>
    <message>
        <source>Úplný splajn: f nemá v krajním uzlu x = %1 derivaci (%2)</source>
        <translation>Clamped spline: f has no derivative at the end node x = %1 (%2)</translation>
    </message>
    <message>
        <source>Výraz je příliš dlouhý (nejvýše 255 položek)</source>
        <translation>Expression too long (at most 255 items)</translation>
    </message>
    <message>
        <source>Chybné číslo</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Proměnná je jen x</source>
        <translation>The only variable is x</translation>
    </message>
    <message>
        <source>Funkce nemá na D(f) žádnou hodnotu</source>
        <translation>f has no value anywhere on D(f)</translation>
    </message>
    <message>
        <source>Některé uzly leží mimo D(f)</source>
        <translation>Some nodes lie outside D(f)</translation>
    </message>
    <message>
        <source>chyba zahrnuje extrapolaci mimo rozpětí uzlů</source>
        <translation>the error includes extrapolation beyond the nodes</translation>
    </message>
    <message>
        <source> (znak %1)</source>
        <translation> (character %1)</translation>
    </message>
    <message>
        <source> (znak %1: „%2“)</source>
        <translation> (character %1: “%2”)</translation>
    </message>
    <message>
        <source>%1 (%2 z %3)</source>
        <translation>%1 (%2 of %3)</translation>
    </message>
    <message>
        <source>Úplný kubický splajn</source>
        <translation>Clamped cubic spline</translation>
    </message>
    <message>
        <source>Okrajové podmínky: derivace f v krajních uzlech, spočtené ze vzorce, tedy desetinná čísla; co na nich závisí, je zaokrouhlené na 10 platných číslic:</source>
        <translation>End conditions: the derivatives of f at the outer nodes, computed from the formula and so decimals; whatever depends on them is rounded to 10 significant digits:</translation>
    </message>
    <message>
        <source>Úplný splajn potřebuje derivaci f v krajních uzlech, a funkce f není zadaná</source>
        <translation>The clamped spline needs the derivative of f at the outer nodes, and no function f is given</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>polynom</source>
        <translation>polynomial</translation>
    </message>
    <message>
        <source>přirozený splajn</source>
        <translation>natural spline</translation>
    </message>
    <message>
        <source>splajn not-a-knot</source>
        <translation>not-a-knot spline</translation>
    </message>
    <message>
        <source>lomená čára</source>
        <translation>piecewise linear</translation>
    </message>
    <message>
        <source>ekvidistantní</source>
        <translation>equidistant</translation>
    </message>
    <message>
        <source>Čebyševovy</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Čebyševovy extrémy</source>
        <translation>Chebyshev extrema</translation>
    </message>
    <message>
        <source>náhodné</source>
        <translation>random</translation>
    </message>
    <message>
        <source>vlastní</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>úplný splajn</source>
        <translation>clamped spline</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Vymaž graf</source>
        <translation>Clear plot</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Konstrukce</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>počet bodů</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Měřítko pro graf:</source>
        <translation>Plot range:</translation>
    </message>
    <message>
        <source>body zadány</source>
        <translation>points given</translation>
    </message>
    <message>
        <source>tabulkou</source>
        <translation>by table</translation>
    </message>
    <message>
        <source>myší</source>
        <translation>by mouse</translation>
    </message>
    <message>
        <source>Sestroj</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>zadané body</source>
        <translation>given points</translation>
    </message>
    <message>
        <source>zadanou funkci</source>
        <translation>given function</translation>
    </message>
    <message>
        <source>interpolační polynom</source>
        <translation>Lagrange polynomial</translation>
    </message>
    <message>
        <source>kubický splajn</source>
        <translation>cubic spline</translation>
    </message>
    <message>
        <source>zadání</source>
        <translation>example</translation>
    </message>
    <message>
        <source>původní</source>
        <translation>original</translation>
    </message>
    <message>
        <source>odmocnina</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>Rungeova fce</source>
        <translation>Runge</translation>
    </message>
</context>
<context>
    <name>TLabWindow</name>
    <message>
        <source>Interpolace – laboratoř</source>
        <translation>Interpolation Lab</translation>
    </message>
    <message>
        <source>Funkce</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>např. 1/(1+25*x^2)</source>
        <translation>e.g. 1/(1+25*x^2)</translation>
    </message>
    <message>
        <source>až</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>rozložení:</source>
        <translation>spacing:</translation>
    </message>
    <message>
        <source>počet n:</source>
        <translation>count n:</translation>
    </message>
    <message>
        <source>Nové náhodné uzly</source>
        <translation>New random nodes</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>none</translation>
    </message>
    <message>
        <source>porovnat s:</source>
        <translation>compare with:</translation>
    </message>
    <message>
        <source>Přehrát n</source>
        <translation>Play n</translation>
    </message>
    <message>
        <source>n poběží od 2 do zvoleného počtu uzlů (F6); každá změna vstupů film zastaví</source>
        <translation>n runs from 2 up to the chosen number of nodes (F6); any change of the inputs stops the film</translation>
    </message>
    <message>
        <source>pomalu</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>středně</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>rychle</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>velmi rychle</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>tam i zpět, dokola</source>
        <translation>back and forth, in a loop</translation>
    </message>
    <message>
        <source>Vlastní uzly: klik přidá uzel na graf f, tažením se uzel posune, pravé tlačítko ho odebere; se Shiftem leží uzel u kurzoru. Tažením uzlu jiného rozložení vzniknou vlastní uzly.</source>
        <translation>Custom nodes: a click adds a node on the graph of f, dragging moves a node, the right button removes it; with Shift the node lies at the cursor. Dragging a node of another spacing makes the nodes custom.</translation>
    </message>
    <message>
        <source>Interpolace</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>vpravo největší chyba max |f − s| na D(f)</source>
        <translation>on the right, the largest error max |f − s| on D(f)</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>graf f</source>
        <translation>graph of f</translation>
    </message>
    <message>
        <source>uzly</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>chyby |f − s|</source>
        <translation>errors |f − s|</translation>
    </message>
    <message>
        <source>chyby v logaritmickém měřítku</source>
        <translation>errors on a logarithmic scale</translation>
    </message>
    <message>
        <source>konvergence podle n</source>
        <translation>convergence in n</translation>
    </message>
    <message>
        <source>Rozsah y</source>
        <translation>y range</translation>
    </message>
    <message>
        <source>podle f</source>
        <translation>from f</translation>
    </message>
    <message>
        <source>Kolečko myši zvětšuje, tažením se posouvá, dvojklik obnoví pohled.</source>
        <translation>The mouse wheel zooms, dragging pans, a double click restores the view.</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Uložit &amp;obrázek…</source>
        <translation>Save &amp;Figure…</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Vektorový obrázek SVG (*.svg);;Dokument PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG vector image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit &amp;tabulku konvergence…</source>
        <translation>Save Convergence &amp;Table…</translation>
    </message>
    <message>
        <source>Uložit tabulku konvergence</source>
        <translation>Save Convergence Table</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Uložit &amp;chyby ve vzorcích…</source>
        <translation>Save &amp;Errors at Samples…</translation>
    </message>
    <message>
        <source>Uložit chyby ve vzorcích</source>
        <translation>Save Errors at Samples</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>Cop&amp;y Figure</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Obnovit pohled</source>
        <translation>&amp;Reset View</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>Přehrát &amp;n</source>
        <translation>Play &amp;n</translation>
    </message>
    <message>
        <source>&amp;Větší písmo a čáry obrázku</source>
        <translation>&amp;Larger Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Menší písmo a čáry obrázku</source>
        <translation>&amp;Smaller Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Původní velikost obrázku</source>
        <translation>&amp;Normal Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>Le&amp;gend</translation>
    </message>
    <message>
        <source>&amp;Automaticky</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Vpravo &amp;vedle grafu</source>
        <translation>&amp;Right of the Plot</translation>
    </message>
    <message>
        <source>Pod &amp;grafem</source>
        <translation>&amp;Below the Plot</translation>
    </message>
    <message>
        <source>V grafu vlevo &amp;nahoře</source>
        <translation>In the Plot, &amp;Top Left</translation>
    </message>
    <message>
        <source>V grafu vpravo n&amp;ahoře</source>
        <translation>In the Plot, T&amp;op Right</translation>
    </message>
    <message>
        <source>V grafu vlevo &amp;dole</source>
        <translation>In the Plot, Bottom L&amp;eft</translation>
    </message>
    <message>
        <source>V grafu vpravo d&amp;ole</source>
        <translation>In the Plot, Bottom Ri&amp;ght</translation>
    </message>
    <message>
        <source>&amp;Skrýt</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>Velikost písma a čar obrázku: %1 %</source>
        <translation>Figure text and lines: %1 %</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zadejte začátek i konec definičního oboru jako čísla</source>
        <translation>Enter both ends of the domain as numbers</translation>
    </message>
    <message>
        <source>Rozsah y: zadejte dvě čísla, první menší</source>
        <translation>y range: enter two numbers, the first one smaller</translation>
    </message>
    <message>
        <source>f nemá hodnotu v %1 z %2 vzorků; ty se do chyby nepočítají.</source>
        <translation>f has no value at %1 of %2 samples; they do not count in the error.</translation>
    </message>
    <message>
        <source>≈ šum zaokrouhlení: chyba je nanejvýš stonásobkem odhadu %1 toho, co v ní mohou způsobit zaokrouhlovací chyby; o interpolaci nic neříká.</source>
        <translation>≈ rounding noise: the error is at most a hundred times the estimate %1 of what rounding errors can cause in it; it says nothing about the interpolation.</translation>
    </message>
    <message>
        <source>Uloženo: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Nelze uložit %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Obrázek: přípona .png, .svg nebo .pdf</source>
        <translation>Figure: extension .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>Nelze uložit %1: obrázek se nepodařilo vytvořit</source>
        <translation>Cannot save %1: the figure could not be made</translation>
    </message>
    <message>
        <source>Obrázek je ve schránce</source>
        <translation>The figure is on the clipboard</translation>
    </message>
    <message>
        <source>%1 (%2 z %3); chyba se měří jen na D(f).</source>
        <translation>%1 (%2 of %3); the error is measured on D(f) only.</translation>
    </message>
    <message>
        <source>Porovnání (%1) chybí: %2</source>
        <translation>Comparison (%1) missing: %2</translation>
    </message>
    <message>
        <source>; mezi krajními uzly ⟨%1; %2⟩: %3</source>
        <translation>; between the outer nodes ⟨%1; %2⟩: %3</translation>
    </message>
    <message>
        <source>Není platná funkce f, není co uložit%1</source>
        <translation>No valid function f, nothing to save%1</translation>
    </message>
    <message>
        <source>Nejsou uzly, není co měřit%1</source>
        <translation>No nodes, nothing to measure%1</translation>
    </message>
    <message>
        <source>Soubor %1 už existuje. Chcete ho nahradit?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TSolutionPanel</name>
    <message>
        <source>Hodnoty v bodě x* =</source>
        <translation>Values at x* =</translation>
    </message>
    <message>
        <source>např. 0.5</source>
        <translation>e.g. 0.5</translation>
    </message>
    <message>
        <source>Kopírovat jako LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>x* musí být číslo</source>
        <translation>x* must be a number</translation>
    </message>
    <message>
        <source>Nejsou uzly, není co řešit.</source>
        <translation>No nodes, nothing to solve.</translation>
    </message>
    <message>
        <source>Souřadnice všech uzlů jsou zadaná desetinná čísla, proto jsou všechny výsledky přesné zlomky.</source>
        <translation>All node coordinates are decimals as typed, so every result is an exact fraction.</translation>
    </message>
    <message>
        <source>Některé souřadnice uzlů nejsou zadaná desetinná čísla; co na nich závisí, je desetinné číslo zaokrouhlené na 10 platných číslic.</source>
        <translation>Some node coordinates are not decimals as typed; whatever depends on them is a decimal rounded to 10 significant digits.</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Interpolační polynom</source>
        <translation>Interpolating polynomial</translation>
    </message>
    <message>
        <source>Lagrangeův tvar</source>
        <translation>Lagrange form</translation>
    </message>
    <message>
        <source>Newtonův tvar</source>
        <translation>Newton form</translation>
    </message>
    <message>
        <source>tabulka poměrných diferencí:</source>
        <translation>table of divided differences:</translation>
    </message>
    <message>
        <source>Mocninný tvar</source>
        <translation>Power form</translation>
    </message>
    <message>
        <source>Přirozený kubický splajn</source>
        <translation>Natural cubic spline</translation>
    </message>
    <message>
        <source>Kubický splajn not-a-knot</source>
        <translation>Not-a-knot cubic spline</translation>
    </message>
    <message>
        <source>Neznámé jsou momenty M&lt;sub&gt;i&lt;/sub&gt;, druhé derivace splajnu v uzlech. Soustava A M = r:</source>
        <translation>The unknowns are the moments M&lt;sub&gt;i&lt;/sub&gt;, the spline&apos;s second derivatives at the nodes. The system A M = r:</translation>
    </message>
    <message>
        <source>Řešení soustavy:</source>
        <translation>Solution of the system:</translation>
    </message>
    <message>
        <source>Lomená čára</source>
        <translation>Piecewise linear</translation>
    </message>
    <message>
        <source>Hodnoty v bodě</source>
        <translation>Values at a point</translation>
    </message>
    <message>
        <source>nemá hodnotu (%1)</source>
        <translation>has no value (%1)</translation>
    </message>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>chyba f(x*) − s(x*)</source>
        <translation>error f(x*) − s(x*)</translation>
    </message>
    <message>
        <source>přesná hodnota je zlomek s více než 12 číslicemi, zde zaokrouhlený na 10 platných číslic</source>
        <translation>the exact value is a fraction of more than 12 digits, rounded here to 10 significant digits</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Úplný kubický splajn</source>
        <translation>Clamped cubic spline</translation>
    </message>
    <message>
        <source>Okrajové podmínky: derivace f v krajních uzlech, spočtené ze vzorce, tedy desetinná čísla; co na nich závisí, je zaokrouhlené na 10 platných číslic:</source>
        <translation>End conditions: the derivatives of f at the outer nodes, computed from the formula and so decimals; whatever depends on them is rounded to 10 significant digits:</translation>
    </message>
</context>
<context>
    <name>TTheoryControls</name>
    <message>
        <source>Proč Čebyševovy uzly</source>
        <translation>Why Chebyshev nodes</translation>
    </message>
    <message>
        <source>uzlový polynom |ω(x)|</source>
        <translation>node polynomial |ω(x)|</translation>
    </message>
    <message>
        <source>Lebesgueova funkce λ(x) a Λ podle n</source>
        <translation>Lebesgue function λ(x) and Λ in n</translation>
    </message>
    <message>
        <source>odhad chyby z n-té derivace</source>
        <translation>error bound from the n-th derivative</translation>
    </message>
    <message>
        <source>půlkruh Čebyševových uzlů</source>
        <translation>half circle of the Chebyshev nodes</translation>
    </message>
    <message>
        <source>Alt nad uzlem ukáže jeho bázový polynom ℓᵢ.</source>
        <translation>Alt over a node shows its basis polynomial ℓᵢ.</translation>
    </message>
</context>
<context>
    <name>TheoryPaint</name>
    <message>
        <source>|ω(x)| = |Π (x − xᵢ)|:  max %1,  u Čebyševových 2((b − a)/4)ⁿ = %2</source>
        <translation>|ω(x)| = |Π (x − xᵢ)|:  max %1,  for Chebyshev 2((b − a)/4)ⁿ = %2</translation>
    </message>
    <message>
        <source>λ(x) = Σ |ℓᵢ(x)|:  Λ = %1;%2</source>
        <translation>λ(x) = Σ |ℓᵢ(x)|:  Λ = %1;%2</translation>
    </message>
    <message>
        <source>odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum přes vzorky, ne důkaz</source>
        <translation>error bound max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum over the samples, not a proof</translation>
    </message>
    <message>
        <source>ℓ%1(x), bázový polynom uzlu x = %2:  max |ℓ| = %3 v x = %4</source>
        <translation>ℓ%1(x), basis polynomial of the node x = %2:  max |ℓ| = %3 at x = %4</translation>
    </message>
    <message>
        <source>úhly (2k + 1)π/2n</source>
        <translation>angles (2k + 1)π/2n</translation>
    </message>
    <message>
        <source>úhly kπ/(n − 1)</source>
        <translation>angles kπ/(n − 1)</translation>
    </message>
    <message>
        <source>konstanta Λ podle n</source>
        <translation>Lebesgue constant Λ by n</translation>
    </message>
    <message>
        <source>šedě 2ⁿ/(e·d·ln d), d = n − 1</source>
        <translation>grey: 2ⁿ/(e·d·ln d), d = n − 1</translation>
    </message>
    <message>
        <source>a (2/π)·ln n + 0,96</source>
        <translation>and (2/π)·ln n + 0.96</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Definiční obor D(f)</source>
        <translation>Domain D(f)</translation>
    </message>
    <message>
        <source>začátek definičního oboru</source>
        <translation>start of the domain</translation>
    </message>
    <message>
        <source>konec definičního oboru</source>
        <translation>end of the domain</translation>
    </message>
    <message>
        <source>semínko náhodných uzlů</source>
        <translation>seed of the random nodes</translation>
    </message>
    <message>
        <source>Semínko je celé číslo od 0 do 18446744073709551615</source>
        <translation>The seed is a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>rychlost filmu</source>
        <translation>speed of the film</translation>
    </message>
    <message>
        <source>Vlastní uzly</source>
        <translation>Your own nodes</translation>
    </message>
    <message>
        <source>Přidat uzel</source>
        <translation>Add a node</translation>
    </message>
    <message>
        <source>Odebrat uzel %1</source>
        <translation>Remove node %1</translation>
    </message>
    <message>
        <source>x uzlu %1</source>
        <translation>x of node %1</translation>
    </message>
    <message>
        <source>y uzlu %1</source>
        <translation>y of node %1</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Uložit ω, λ a odhad chyby</source>
        <translation>Save ω, λ and the error bound</translation>
    </message>
    <message>
        <source>Uložit Lebesgueovy konstanty</source>
        <translation>Save the Lebesgue constants</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LaTeX je ve schránce</source>
        <translation>The LaTeX is on the clipboard</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil zápis do schránky</source>
        <translation>The browser did not allow writing to the clipboard</translation>
    </message>
    <message>
        <source>Obrázek laboratoře přibude v další verzi stránky; čísla níže jsou tatáž jako na počítači.</source>
        <translation>The lab&apos;s figure comes in the next version of the page; the numbers below are the desktop&apos;s.</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Výpočetní jádro se nepodařilo načíst: %1</source>
        <translation>The computing core could not be loaded: %1</translation>
    </message>
</context>
</TS>
