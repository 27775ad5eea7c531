        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        JP NZ,LBL
        JP Z,LBL
        JP NC,LBL
        JP C,LBL
        JP PO,LBL
        JP PE,LBL
        JP P,LBL
        JP M,LBL
        JP (HL)
        JP (IX)
        JP (IY)
        JP LBL
        JP 1234
        JP (1234)
        DEFW LBL,VAL,OFS
        END
